// SPDX-License-Identifier: GPL-3.0-or-later
// The main window.
#include "ui/mainwindow.h"

#include "engine/model.h"
#include "ui/clockwindow.h"
#include "ui/commands.h"
#include "ui/gamearea.h"
#include "ui/gridsizewindow.h"
#include "ui/helpwindow.h"
#include "ui/intro.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/statuswindow.h"
#include "ui/text.h"
#include "ui/toolbar.h"
#include "ui/windowplace.h"

#include <QCoreApplication>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QAction>

#include <algorithm>

namespace tessels {

namespace {

// A menu entry: a command (with the text it shows in this bar when that differs
// from the table's), a separator, or the "&Minegram" popup.
enum class Kind { Item, Separator, Minegram };
struct Entry {
    Kind kind;
    Command command = Command::Exit;
    const char* text = nullptr;
    Entry(Command c, const char* t = nullptr) : kind(Kind::Item), command(c), text(t) {}
    explicit Entry(Kind k) : kind(k) {}
};
struct Popup {
    const char* title;
    std::vector<Entry> entries;
};
using C = Command;
const Entry SEP{Kind::Separator};
const Entry MINEGRAMPOPUP{Kind::Minegram};

const std::vector<Entry> MINEGRAMENTRIES = {C::MinegramBeginner, C::MinegramIntermediate, C::MinegramExpert, SEP,
                                            C::MinegramPicture, SEP, C::MinegramBestTimes};
const Popup OPTIONS = {QT_TRANSLATE_NOOP("MainWindow", "&Options"), {C::Preferences, C::DisplayOptions, C::HighScores}};
const Popup HELP = {QT_TRANSLATE_NOOP("MainWindow", "&Help"), {C::Help, SEP, C::WebSite, SEP, C::Version}};
const Popup EDITOR = {QT_TRANSLATE_NOOP("MainWindow", "&Editor"), {C::CreatePuzzle, C::EditThis}};

// The four menu bars: General (`menu`), Playing, Editing, Challenge.
std::vector<Popup> bardefinition(MenuBar m) {
    switch (m) {
    case MenuBar::General:
        return {{QT_TRANSLATE_NOOP("MainWindow", "&File"), {C::LoadPuzzle, C::NewRandom, C::NewFromImage, SEP, C::LoadGame, SEP, MINEGRAMPOPUP, SEP,
                          C::Challenge, SEP, C::Exit}},
                OPTIONS, EDITOR, HELP};
    case MenuBar::Playing:
        return {{QT_TRANSLATE_NOOP("MainWindow", "&File"), {C::LoadPuzzle, C::NewRandom, C::NewFromImage, SEP, C::Save, {C::LoadGame, QT_TRANSLATE_NOOP("MainWindow", "Load Game")},
                          SEP, C::Print, C::ExportNon, SEP, MINEGRAMPOPUP, SEP, C::Challenge, SEP, C::Exit}},
                OPTIONS,
                {QT_TRANSLATE_NOOP("MainWindow", "&Game"), {C::Undo, C::Redo, SEP, C::Hint, C::Reveal, C::Restart, C::ShowMistakes, SEP, C::PuzzleInfo}},
                EDITOR, HELP};
    case MenuBar::Editing:
        return {{QT_TRANSLATE_NOOP("MainWindow", "&File"), {C::LoadPuzzle, C::SavePuzzle, C::NewRandom, C::NewFromImage, SEP,
                          {C::LoadGame, QT_TRANSLATE_NOOP("MainWindow", "Load Game")}, SEP, C::Print, C::ExportNon, SEP, MINEGRAMPOPUP, SEP, C::Challenge, SEP,
                          C::Exit}},
                OPTIONS,
                {QT_TRANSLATE_NOOP("MainWindow", "&Editor"), {C::CreatePuzzle, SEP, C::AddBorder, C::Crop, C::Invert, C::FixAmbiguities,
                            C::ShowDifferences, SEP, {C::PuzzleInfo, QT_TRANSLATE_NOOP("MainWindow", "Edit Puzzle &Info")}, SEP, C::PlayPuzzle}},
                HELP};
    case MenuBar::Challenge:
        return {{QT_TRANSLATE_NOOP("MainWindow", "&File"), {{C::Challenge, QT_TRANSLATE_NOOP("MainWindow", "Change Stage")}, C::EndChallenge, SEP, C::Exit}},
                {QT_TRANSLATE_NOOP("MainWindow", "&Options"), {C::Preferences, C::DisplayOptions}},
                {QT_TRANSLATE_NOOP("MainWindow", "&Game"), {C::Undo, C::Redo, SEP, C::ShowMistakes}},
                HELP};
    }
    return {};
}

// The menu text of a row: its own or the bar's, with a key it is reached by
// through another command shown behind a tab.
QString itemtext(const CommandRow& row, const char* bartext) {
    QString text = QCoreApplication::translate(bartext ? "MainWindow" : "Command", bartext ? bartext : row.text);
    if (!row.shown.isEmpty()) text += "\t" + row.shown.toString(QKeySequence::NativeText);
    return text;
}

bool isaccelerator(const QKeyEvent* e) {
    Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                                   Qt::MetaModifier);
    const QKeySequence k(QKeyCombination(mods, Qt::Key(e->key())));
    return std::any_of(commandtable().begin(), commandtable().end(),
                       [&](const CommandRow& r) { return !r.key.isEmpty() && r.key == k; });
}

// True for a control that takes typed text (the block-size box, a name field).
bool istextentry(const QWidget* w) {
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

} // namespace

MainWindow::MainWindow(Game& game, QtShell& sh) : QMainWindow(nullptr), g(game), shell(sh) {
    shell.main = this;
    setWindowTitle(tr("Radoz Or Uveraza"));
    clientarea = new QWidget(this);
    clientarea->setObjectName("client");
    setCentralWidget(clientarea);
    buildactions();
    tools = new Toolbar(shell, clientarea);
    tools->hide();
    tools->useactions([this](Command c) { return action(c); });
    connect(tools, &Toolbar::command, this, &MainWindow::command);
    // A number box hands the keyboard back to the cells once Enter or Escape is typed
    // (queued: the key finishes its way through the box first).
    for (NumberBox* box : {tools->blocksizebox(), tools->gridsize()->widthbox(), tools->gridsize()->heightbox()})
        connect(box, &NumberBox::finished, this, [this] {
            if (shell.area) shell.area->focusgrid();
        }, Qt::QueuedConnection);

    buildmenus();
    createintro();
    installmenu(MenuBar::General);

    resizetimer.setSingleShot(true);
    resizetimer.setInterval(RESIZEEND_MS);
    connect(&resizetimer, &QTimer::timeout, this, &MainWindow::resizeended);
    qApp->installEventFilter(this);
    setGeometry(firstwindowrect(screen()->availableGeometry()));
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (shell.main == this) shell.main = nullptr;
}

void MainWindow::buildactions() {
    for (const CommandRow& row : commandtable()) {
        auto* a = new QAction(itemtext(row, nullptr), this);
        if (!row.key.isEmpty()) {
            a->setShortcut(row.key);
            // Keys reach the main window whatever window of the program has the focus.
            a->setShortcutContext(Qt::ApplicationShortcut);
            a->setAutoRepeat(true);
        }
        if (row.command == Command::ShowMistakes || row.command == Command::ShowDifferences) a->setCheckable(true);
        const Command cmd = row.command;
        connect(a, &QAction::triggered, this, [this, cmd] {
            if (isEnabled()) command(cmd);
        });
        addAction(a);
        actions[cmd] = a;
    }
}

void MainWindow::buildmenus() {
    for (MenuBar m : {MenuBar::General, MenuBar::Playing, MenuBar::Editing, MenuBar::Challenge}) {
        Bar& bar = bars[int(m)];
        auto additems = [&](QMenu* menu, const std::vector<Entry>& entries, auto& self) -> void {
            for (const Entry& e : entries) {
                if (e.kind == Kind::Separator) {
                    menu->addSeparator();
                } else if (e.kind == Kind::Minegram) {
                    QMenu* sub = menu->addMenu(tr("&Minegram"));
                    connect(sub, &QMenu::aboutToShow, this, &MainWindow::refreshcommands);
                    self(sub, MINEGRAMENTRIES, self);
                } else {
                    menu->addAction(action(e.command));
                    bar.items[e.command] = e.text;
                }
            }
        };
        for (const Popup& p : bardefinition(m)) {
            auto* menu = new QMenu(QCoreApplication::translate("MainWindow", p.title), this);
            connect(menu, &QMenu::aboutToShow, this, &MainWindow::refreshcommands);
            additems(menu, p.entries, additems);
            bar.menus.push_back(menu);
        }
    }
}

Intro* MainWindow::intro() const { return intrownd.data(); }

void MainWindow::command(Command cmd) { docommand(*this, cmd); }

void MainWindow::postcommand(Command cmd) {
    QMetaObject::invokeMethod(this, [this, cmd] { command(cmd); }, Qt::QueuedConnection);
}

QAction* MainWindow::action(Command cmd) const {
    auto it = actions.find(cmd);
    return it == actions.end() ? nullptr : it->second;
}

void MainWindow::refreshcommands() {
    for (auto& [cmd, a] : actions) {
        a->setEnabled(commandenabled(*this, cmd));
        if (cmd == Command::ShowDifferences)
            a->setChecked(shell.area && shell.area->differencesshown()); // a view of the editor, not game state
        else if (a->isCheckable())
            a->setChecked(commandchecked(g, cmd));
    }
}

void MainWindow::installmenu(MenuBar m) {
    current = m;
    // The bars share the actions; the one put up gives them its texts.
    for (auto& [cmd, text] : bars[int(m)].items)
        if (const CommandRow* row = commandrow(cmd)) action(cmd)->setText(itemtext(*row, text));
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* menu : bars[int(m)].menus) bar->addMenu(menu);
    refreshcommands();
    tools->syncgridsize();
    layoutclient();
}

QAction* MainWindow::menuitem(MenuBar m, Command cmd) const {
    return bars[int(m)].items.count(cmd) ? action(cmd) : nullptr;
}

const std::vector<QMenu*>& MainWindow::menus(MenuBar m) const { return bars[int(m)].menus; }

void MainWindow::layoutclient() {
    const int w = clientarea->width(), h = clientarea->height();
    tools->setGeometry(0, 0, w, Toolbar::HEIGHT);
    StatusWindow* status = tools->status();
    const int sw = status->width();
    if (g.playing == PLAY_EDITOR)
        status->move(std::max(w - sw + 48, 440), 2);
    else
        status->move(std::max(w - sw - 2, 250), 2);
    if (ClockWindow* clock = shell.clock) {
        // Left of the status window, not over the block-size box while there is room, and
        // always inside the window: a narrow window lets it cover the status instead.
        const int x = std::max(0, std::min(std::max(status->x() - clock->width() - 6, 256), w - clock->width() - 2));
        clock->move(x, (Toolbar::HEIGHT - clock->height()) / 2);
        clock->raise();
    }
    // The note from beside the block-size box up to the clock's place (shown or not) or the status window.
    const int noteright = shell.clock ? shell.clock->x() : status->x();
    tools->placenote(tools->blocksizebox()->geometry().right() + 10, noteright - 8);
    if (intrownd) intrownd->setGeometry(0, 0, w, h);
    if (GameArea* area = shell.area) {
        if (area->parentWidget() != clientarea) {
            area->setParent(clientarea);
            area->show();
        }
        area->setGeometry(0, Toolbar::HEIGHT, w, std::max(0, h - Toolbar::HEIGHT));
        area->lower();
    }
}

void MainWindow::createintro() {
    if (!intrownd) {
        intrownd = new Intro(g, [this](Command cmd) { postcommand(cmd); }, clientarea);
        intrownd->show();
    }
    intrownd->raise();
    updateminimumsize();
    layoutclient();
}

void MainWindow::destroyintro() {
    if (intrownd) {
        intrownd->hide();
        intrownd->deleteLater();
        intrownd = nullptr;
    }
    updateminimumsize();
}

void MainWindow::updateminimumsize() {
    if (intrownd)
        setMinimumSize(600, 440);
    else
        setMinimumSize(300, 240);
}

void MainWindow::takekeyboard() {
    if (!shell.area) return;
    QWidget* cells = shell.area->cells();
    QWidget* last = cells;
    for (QWidget* box : {static_cast<QWidget*>(tools->blocksizebox()), static_cast<QWidget*>(tools->gridsize()->widthbox()),
                         static_cast<QWidget*>(tools->gridsize()->heightbox())}) {
        setTabOrder(last, box);
        last = box;
    }
    setTabOrder(last, cells);
    shell.area->focusgrid();
}

bool MainWindow::confirmclose() {
    return shell.ask(localtext(tr("Close Radoz Or Uveraza?")),
                     localtext(tr("Exit Program")), Buttons::OKCancel) == Answer::OK;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing) {
        event->accept();
        return;
    }
    if (!leaveeditor(g) || !confirmclose()) {
        event->ignore();
        return;
    }
    closing = true;
    event->accept();
    if (HelpWindow* help = helpwindow()) help->close();
    shell.saveSettings();
    savewindowplace(*this, programpath(g, WINDOWFILE));
    Q_EMIT closed();
}

void MainWindow::resizeended() {
    if (!shell.area) return;
    shell.area->endresize();
    if (g.settings.autosize) shell.area->autosizegrid();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clientarea && event->type() == QEvent::Resize) {
        layoutclient();
        resizetimer.start();
    } else if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && shell.area) {
        // Keyboard play, wherever the keyboard is in this window except in a text box. Only the
        // key's first receiver counts: a key a box passed on to its parents was typed into the box.
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (w && w == receiver && w->window() == this && !QApplication::activePopupWidget() && !istextentry(w) &&
            shell.area->keyplay().key(static_cast<QKeyEvent*>(event)))
            return true;
    } else if (watched == this && event->type() == QEvent::WindowDeactivate && shell.area) {
        shell.area->keyplay().release();
    } else if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && isaccelerator(key)) {
            refreshcommands(); // a key acts by the state of this moment
            if (QApplication::activePopupWidget() || w->window() == helpwindow()) {
                // Open menus and the help viewer keep their keys.
                event->accept();
                return true;
            }
            if (w->window() == this && key->key() == Qt::Key_Escape && qobject_cast<NumberBox*>(w)) {
                // Escape in a number box hands the keyboard back to the cells instead of exiting.
                event->accept();
                return true;
            }
            if (w->window() == this) {
                // The accelerators win over the focused control (Up and Down in a number box).
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tessels
