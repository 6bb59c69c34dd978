// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the shell: tick count, message boxes, menus, toolbar,
// status window, intro and the records the core asks to be written.
#include "ui/qtshell.h"

#include "engine/engine.h"
#include "engine/model.h"
#include "files/files.h"
#include "ui/gamearea.h"
#include "ui/gridsizewindow.h"
#include "ui/commands.h"
#include "ui/mainwindow.h"
#include "ui/statuswindow.h"
#include "ui/text.h"
#include "ui/toolbar.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tessels {

// `now()` counts milliseconds from the construction of the shell.
QtShell::QtShell(Game& game) : g(game) { ticks.start(); }

// Each bit is handled on its own, in this fixed order; CHANGE_GRID | CHANGE_STATUS repaints the
// grid, then the status window.
void QtShell::changed(Changes what) {
    if (what & CHANGE_GRID) repaintGrid();
    if (what & CHANGE_CLUES) repaintClueDisplays();
    if (what & CHANGE_STATUS) repaintStatus();
    if (what & CHANGE_COMMANDS) stateChanged();
    if (what & CHANGE_GRIDSIZE) gridSizeChanged();
    if (what & CHANGE_CLOCKTIME) showClockText();
    if (what & CHANGE_CLOCK) repaintClock();
    if (what & CHANGE_CLOCKRUN) runClockTimer();
    if (what & CHANGE_POSITION) repaintStatusPosition();
    if (what & CHANGE_MENUS) installMenu();
    if (what & CHANGE_TOOLBAR) showToolbar();
    if (what & CHANGE_CHALLENGEBAR) setChallengeToolbar();
}

void QtShell::openWindow(Window w) {
    switch (w) {
    case Window::Game: createGameWindows(); break;
    case Window::Intro: createIntro(); break;
    case Window::Clock: createClock(); break;
    // No window is made here; the message dialog needs its text and caption.
    case Window::Message: break; // openMessage opens it with its text
    case Window::BestTimes: showBestTimes(); break;
    }
}

void QtShell::closeWindow(Window w) {
    switch (w) {
    case Window::Game: destroyGameWindows(); break;
    case Window::Intro: destroyIntro(); break;
    case Window::Clock: destroyClock(); break;
    case Window::Message: destroyMessage(); break;
    // Nothing to close: the modal best-times dialog has already returned.
    case Window::BestTimes: break; // modal: it closes itself
    }
}

void QtShell::save(Record r) {
    switch (r) {
    case Record::Settings: saveSettings(); break;
    case Record::Hiscores: saveHiscores(); break;
    case Record::BestTimes: saveBestTimes(); break;
    // Rewrites the puzzle file at `puzzlepath(g)` with the current best time.
    case Record::PuzzleBestTime: rewritePuzzle(puzzlepath(g)); break;
    }
}

void QtShell::setBlockSizeBox(int b) {
    // Like the other calls guarded by `main`, it does nothing while no main window is set or after
    // it is destroyed, since the QPointer then reads null.
    if (main) main->toolbar()->setblocksize(b);
}

QWidget* QtShell::gameParent() { return main ? main->client() : nullptr; }

void QtShell::layoutMain() {
    if (main) main->layoutclient();
}

// The core's texts share one translation context.
std::string QtShell::translate(const char* text) {
    return localtext(QCoreApplication::translate("Game", text));
}

// The cast to 32 bits wraps after 2^32 ms, about 49.7 days of running.
uint32_t QtShell::now() { return static_cast<uint32_t>(ticks.elapsed()); }

void QtShell::repaintStatusPosition() {
    // Repaints only the position rectangle of the status window, not the whole window.
    if (main) main->toolbar()->status()->update(StatusWindow::posrect());
}

void QtShell::repaintStatus() {
    if (main) main->toolbar()->status()->update();
}

void QtShell::showNote(const std::string& text) {
    if (main) main->toolbar()->setnote(qtext(text));
}

Answer QtShell::ask(const std::string& text, const std::string& caption, Buttons b) {
    // Modal over the main window, or without a parent while there is none.
    QMessageBox box(main);
    box.setWindowTitle(qtext(caption));
    box.setText(qtext(text));
    switch (b) {
    case Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case Buttons::SaveDiscardCancel:
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    int r = box.exec();
    switch (r) {
    case QMessageBox::Ok: return Answer::OK;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Save: return Answer::Save;
    case QMessageBox::Discard: return Answer::Discard;
    // Any other result, such as Escape, the close box or Cancel, maps to the answer of the box's
    // escape choice: OK for an OK-only box, No for Yes/No, Cancel for the others.
    default: return b == Buttons::OK ? Answer::OK : b == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

void QtShell::setMainEnabled(bool enabled) {
    if (main) main->setEnabled(enabled);
}

void QtShell::installMenu() {
    if (main) main->installmenu(g.view.menubar);
}

void QtShell::stateChanged() {
    if (main) main->refreshcommands();
}

void QtShell::showToolbar() {
    if (!main) return;
    // Visibility and grid size are set before the relayout, since the layout depends on whether
    // the toolbar strip shows.
    main->toolbar()->setVisible(g.view.toolbar);
    main->toolbar()->syncgridsize();
    main->layoutclient();
}

void QtShell::setChallengeToolbar() {
    if (main) main->toolbar()->setchallenge(g.view.challengebar);
}

void QtShell::destroyIntro() {
    if (main) main->destroyintro();
}

void QtShell::createIntro() {
    if (main) main->createintro();
}

void QtShell::gridSizeChanged() {
    if (main) {
        main->toolbar()->gridsize()->showsize();
        main->toolbar()->status()->update();
    }
    // The game area is refitted whether or not a main window exists.
    if (area) {
        area->refit(true);
        area->autosizegrid();
    }
}

void QtShell::postCommand(Command command) {
    if (main) main->postcommand(command);
}

void QtShell::writefailed(const std::string& path, const std::string& reason) {
    // Shown as a modal OK box through `ask`.
    ask(localtext(QCoreApplication::translate("QtShell", "Could not save %1: %2. The file was left as it was.")
                      .arg(qtext(path), qtext(reason))),
        localtext(QCoreApplication::translate("QtShell", "Error")), Buttons::OK);
}

void QtShell::saveSettings() {
    std::string why;
    // The reason filled in by the writer is passed on to the player together with the path.
    if (!savesettings(g, settingspath(g), &why)) writefailed(settingspath(g), why);
}

void QtShell::saveHiscores() {
    std::string why;
    if (!savehiscores(g.records.hiscore, hiscorespath(g), &why)) writefailed(hiscorespath(g), why);
}

void QtShell::saveBestTimes() {
    std::string why;
    if (!savenonohiscores(g.records.nonohiscore, nonohiscorespath(g), &why)) writefailed(nonohiscorespath(g), why);
}

void QtShell::rewritePuzzle(const std::string& path) {
    std::string why;
    // Writes the grid size, realblock and the completed time into the file.
    if (!writebesttime(path, g.xblocks, g.yblocks, g.realblock, g.info.completed, &why)) writefailed(path, why);
}

// False when there is no main window to save from.
bool QtShell::savePuzzle() { return main && savepuzzlecommand(*main); }

} // namespace tessels
