// SPDX-License-Identifier: GPL-3.0-or-later
// The command table.
#include "ui/commands.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "files/files.h"
#include "making/making.h"
#include "modes/modes.h"
#include "print/layout.h"
#include "ui/dialogs/printdialog.h"
#include "ui/dialogs.h"
#include "ui/dialogs/coloursdialog.h"
#include "ui/dialogs/infodialog.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/gamearea.h"
#include "ui/helpwindow.h"
#include "ui/mainwindow.h"
#include "ui/nonfiles.h"
#include "ui/qtshell.h"
#include "ui/text.h"
#include "ui/toolbar.h"
#include "ui/utils.h"
#include "tessels/version.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tessels {

namespace {

// A filter table marked for translation, as the player reads it.
QStringList translated(const QStringList& filters) {
    // Holds the table of every command the main window can run. Each row pairs a command with its
    // menu text, its key, a key shown through another row, and a handler. docommand is the entry
    // point: it checks commandenabled, which needs a handler, the core's commandallowed, and one
    // extra area condition. It then clears any hint the command does not keep, runs the handler
    // and refreshes the window's actions. Most handlers open a dialog or call one engine function.
    // The game and puzzle file dialogs share one look and report a refused file through the
    // shell's message box. The save dialogs end any drag whether or not they wrote.
    QStringList shown;
    for (const QString& f : filters) shown << QCoreApplication::translate("Command", qPrintable(f));
    return shown;
}

// Remembers the folder of the chosen file, not the file itself: absolutePath drops the name before
// the engine's setgamedir gets it.
void setgamedir(Game& g, const QString& path) { setgamedir(g, localtext(QFileInfo(path).absolutePath())); }

void refused(QtShell& shell, const QString& caption, const QString& what, const std::string& reason) {
    QString text = what;
    // The engine's reason, when it gives one, follows the message after a blank line; the box has
    // only OK.
    if (!reason.empty()) text += "\n\n" + qtext(reason);
    shell.ask(localtext(text), localtext(caption), Buttons::OK);
}

// A file dialog of the program's own look, so every platform behaves alike.
void preparefiledialog(QFileDialog& dlg, const QString& dir, const QStringList& filters) {
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(dir);
    dlg.setNameFilters(filters);
    // filters must not be empty. Both filter tables below have two entries, and the first is
    // preselected.
    dlg.selectNameFilter(filters.first());
}

// The strings are only marked here and stored untranslated. translated() turns them into the
// player's language, with the same "Command" context, each time a dialog opens.
const QStringList GAMEFILTERS = {QT_TRANSLATE_NOOP("Command", "Saved Game (*.sav)"), QT_TRANSLATE_NOOP("Command", "All Files (*.*)")};
const QStringList PUZZLEFILTERS = {QT_TRANSLATE_NOOP("Command", "Tessel Puzzle File (*.tsl)"), QT_TRANSLATE_NOOP("Command", "Bitmap (*.bmp)")};

void stepblocksize(MainWindow& w, int delta) {
    NumberBox* box = w.toolbar()->blocksizebox();
    // Only the toolbar's box changes, clamped to the allowed range: at BLOCKSIZE_MAX, Larger
    // Blocks leaves it where it is.
    w.toolbar()->setblocksize(std::clamp(box->number() + delta, BLOCKSIZE_MIN, BLOCKSIZE_MAX));
}

// The block-size box changed; a number of at least the smallest block size is applied.
void applyblocksize(MainWindow& w) {
    int b = w.toolbar()->blocksizebox()->applicable();
    // A number below the smallest size, as applicable() reports it, changes nothing, so this path
    // never sets a block size below BLOCKSIZE_MIN.
    if (b < BLOCKSIZE_MIN) return;
    setblocksize(w.g, b);
    if (w.shell.area) w.shell.area->refit(true);
}

void editorstep(MainWindow& w, void (*operation)(Game&)) {
    // The undo position is saved before the operation and checked after the repaint, so every
    // editor operation is bracketed the same way.
    saveundopos(w.g);
    operation(w.g);
    w.shell.repaintGrid();
    checkundopos(w.g);
}

void help(MainWindow& w, const char* topic) { showhelp(w.shell, topic); }

void website(MainWindow& w) {
    // Falls back to the local help when WEBSITE holds no text or the system cannot open the link.
    if (*WEBSITE == 0 || !QDesktopServices::openUrl(QUrl(WEBSITE))) help(w, HELPHOME);
}

void newgame(MainWindow& w) {
    Game& g = w.g;
    // Minegram levels 1 to 3 restart, the Challenge menu ends the challenge, and anything else
    // opens the New Game dialog. The first two go through docommand, so their own enabled checks
    // still apply.
    if (g.minesweeper >= 1 && g.minesweeper <= 3)
        docommand(w, Command::Restart);
    else if (w.currentmenu() == MenuBar::Challenge)
        docommand(w, Command::EndChallenge);
    else
        runNewGameDialog(&w, w.shell);
}

// The editor's save key and button run Save Puzzle, as the editor's menu shows.
void save(MainWindow& w) {
    if (w.g.playing == PLAY_EDITOR)
        docommand(w, Command::SavePuzzle);
    else
        savegamedialog(w);
}

void endchallengecommand(MainWindow& w) {
    // endchallenge runs only when the player answers OK.
    if (w.shell.ask(localtext(QCoreApplication::translate("Command", "Exit Challenge Mode?")), localtext(QCoreApplication::translate("Command", "End Challenge")), Buttons::OKCancel) == Answer::OK) endchallenge(w.g);
}

// Puzzle Info: read-only in play, editable in the editor, nothing in a Challenge stage.
void puzzleinfo(MainWindow& w) {
    // playing values up to PLAY_PUZZLE open the dialog read-only; any other value except
    // PLAY_EDITOR opens nothing.
    if (w.g.playing <= PLAY_PUZZLE)
        runInfoDialog(&w, w.shell, false);
    else if (w.g.playing == PLAY_EDITOR)
        runInfoDialog(&w, w.shell, true);
}

void savepuzzle(MainWindow& w) { savepuzzlecommand(w); }

// Hint: puts the next step on show and scrolls its first cell into view.
void showhint(MainWindow& w) {
    // hint is asked first; without a game area there is nothing to scroll.
    hint(w.g);
    if (!w.shell.area) return;
    // Rows are scanned top to bottom, each left to right. With hint cells at (3,0) and (0,2), the
    // view goes to (3,0).
    for (int y = 0; y < w.g.yblocks; y++)
        for (int x = 0; x < w.g.xblocks; x++)
            if (w.g.hintcell[x][y]) {
                w.shell.area->showcell(x, y);
                return;
            }
}

using K = QKeySequence;
// An empty key sequence, for rows without a key.
const K NOKEY;

} // namespace

const std::vector<CommandRow>& commandtable() {
    using C = Command;
    // Built once on first use; capture-free lambdas convert to plain function pointers. The shown
    // column mirrors another row's key. Load Game shows Ctrl+O, which Open runs as loadgamedialog
    // outside the editor. Save Puzzle shows Ctrl+S, which Save runs as SavePuzzle in the editor.
    static const std::vector<CommandRow> table = {
        {C::ToggleClock, QT_TRANSLATE_NOOP("Command", "Show Clock"), K(Qt::CTRL | Qt::Key_T), NOKEY, [](MainWindow& w) { toggleclock(w.g); }},
        {C::BlockSizeUp, QT_TRANSLATE_NOOP("Command", "Larger Blocks"), K(Qt::Key_Up), NOKEY, [](MainWindow& w) { stepblocksize(w, 1); }},
        {C::BlockSizeDown, QT_TRANSLATE_NOOP("Command", "Smaller Blocks"), K(Qt::Key_Down), NOKEY, [](MainWindow& w) { stepblocksize(w, -1); }},
        {C::ApplyBlockSize, QT_TRANSLATE_NOOP("Command", "Block Size"), NOKEY, NOKEY, applyblocksize},
        {C::NewGame, QT_TRANSLATE_NOOP("Command", "New"), K(Qt::Key_F2), NOKEY, newgame},
        {C::Open, QT_TRANSLATE_NOOP("Command", "Open"), K(Qt::CTRL | Qt::Key_O), NOKEY,
         [](MainWindow& w) {
             // In the editor Ctrl+O opens the puzzle library instead of a saved game.
             if (w.g.playing == PLAY_EDITOR)
                 runLibraryDialog(&w, w.shell);
             else
                 loadgamedialog(w);
         }},
        {C::NewRandom, QT_TRANSLATE_NOOP("Command", "New &Random Puzzle"), K(Qt::CTRL | Qt::Key_R), NOKEY,
         [](MainWindow& w) { runRandomDialog(&w, w.shell); }},
        {C::NewFromImage, QT_TRANSLATE_NOOP("Command", "New Puzzle From &Image"), NOKEY, NOKEY,
         [](MainWindow& w) { runImageDialog(&w, w.shell); }},
        {C::Challenge, QT_TRANSLATE_NOOP("Command", "Challenge Mode"), NOKEY, NOKEY, [](MainWindow& w) { runChallengeDialog(&w, w.shell); }},
        {C::LoadPuzzle, QT_TRANSLATE_NOOP("Command", "&Load Puzzle"), K(Qt::CTRL | Qt::Key_L), NOKEY,
         [](MainWindow& w) { runLibraryDialog(&w, w.shell); }},
        {C::Save, QT_TRANSLATE_NOOP("Command", "Save Game"), K(Qt::CTRL | Qt::Key_S), NOKEY, save},
        {C::LoadGame, QT_TRANSLATE_NOOP("Command", "Load Game"), NOKEY, K(Qt::CTRL | Qt::Key_O), loadgamedialog},
        {C::Exit, QT_TRANSLATE_NOOP("Command", "E&xit"), K(Qt::Key_Escape), NOKEY, [](MainWindow& w) { w.close(); }},
        {C::HighScores, QT_TRANSLATE_NOOP("Command", "&High Scores"), K(Qt::Key_F12), NOKEY, [](MainWindow& w) { runHiscoreDialog(&w, w.shell); }},
        {C::Preferences, QT_TRANSLATE_NOOP("Command", "&Preferences"), K(Qt::Key_F10), NOKEY, [](MainWindow& w) { runOptionsDialog(&w, w.shell); }},
        {C::DisplayOptions, QT_TRANSLATE_NOOP("Command", "&Display Options"), K(Qt::Key_F11), NOKEY,
         [](MainWindow& w) { runColoursDialog(&w, w.shell); }},
        {C::EndChallenge, QT_TRANSLATE_NOOP("Command", "&End Challenge"), NOKEY, NOKEY, endchallengecommand},
        {C::Print, QT_TRANSLATE_NOOP("Command", "Print Puzzle"), K(Qt::CTRL | Qt::Key_P), NOKEY, [](MainWindow& w) { runPrintDialog(&w, w.shell); }},
        {C::Undo, QT_TRANSLATE_NOOP("Command", "&Undo"), K(Qt::CTRL | Qt::Key_Z), NOKEY, [](MainWindow& w) { undo(w.g); }},
        {C::Redo, QT_TRANSLATE_NOOP("Command", "&Redo"), K(Qt::CTRL | Qt::Key_Y), NOKEY, [](MainWindow& w) { redo(w.g); }},
        {C::Reveal, QT_TRANSLATE_NOOP("Command", "Reveal &Solution"), NOKEY, NOKEY, [](MainWindow& w) { reveal(w.g, RevealMode::Solution); }},
        {C::ShowMistakes, QT_TRANSLATE_NOOP("Command", "Show &Mistakes"), NOKEY, NOKEY, [](MainWindow& w) { whatswrong(w.g); }},
        {C::PuzzleInfo, QT_TRANSLATE_NOOP("Command", "Puzzle &Info"), K(Qt::CTRL | Qt::Key_I), NOKEY, puzzleinfo},
        {C::Restart, QT_TRANSLATE_NOOP("Command", "Restart &Puzzle"), K(Qt::Key_F4), NOKEY, [](MainWindow& w) { restartgame(w.g); }},
        {C::CreatePuzzle, QT_TRANSLATE_NOOP("Command", "&Create New Puzzle"), K(Qt::CTRL | Qt::Key_C), NOKEY, [](MainWindow& w) { editnew(w.g); }},
        {C::EditThis, QT_TRANSLATE_NOOP("Command", "&Edit This Puzzle"), K(Qt::CTRL | Qt::Key_E), NOKEY, [](MainWindow& w) { editthis(w.g); }},
        {C::SavePuzzle, QT_TRANSLATE_NOOP("Command", "&Save Puzzle"), NOKEY, K(Qt::CTRL | Qt::Key_S), savepuzzle},
        {C::PlayPuzzle, QT_TRANSLATE_NOOP("Command", "&Play Puzzle"), NOKEY, NOKEY, [](MainWindow& w) { startedited(w.g, libraryholds(w.g, w.g.block)); }},
        {C::FixAmbiguities, QT_TRANSLATE_NOOP("Command", "&Fix Ambiguities"), K(Qt::CTRL | Qt::Key_F), NOKEY,
         [](MainWindow& w) {
             // Each editor operation goes through editorstep, so it gets the same undo bracketing
             // and repaint.
             editorstep(w, [](Game& g) { fixambiguities(g, g.xblocks, g.yblocks, g.block); });
         }},
        {C::Invert, QT_TRANSLATE_NOOP("Command", "In&vert"), NOKEY, NOKEY,
         [](MainWindow& w) { editorstep(w, [](Game& g) { invert(g.xblocks, g.yblocks, g.block); }); }},
        {C::Crop, QT_TRANSLATE_NOOP("Command", "Crop Blank Edges"), NOKEY, NOKEY, [](MainWindow& w) { editorstep(w, [](Game& g) { crop(g, g.block); }); }},
        {C::AddBorder, QT_TRANSLATE_NOOP("Command", "Add White Border"), NOKEY, NOKEY, [](MainWindow& w) { editorstep(w, [](Game& g) { addborder(g, g.block); }); }},
        {C::Help, QT_TRANSLATE_NOOP("Command", "&Radoz Or Uveraza Help"), K(Qt::Key_F1), NOKEY, [](MainWindow& w) { help(w, HELPHOME); }},
        {C::WhatIsATessel, QT_TRANSLATE_NOOP("Command", "What is a Tessel"), NOKEY, NOKEY, [](MainWindow& w) { help(w, HELPWHATIS); }},
        {C::Version, QT_TRANSLATE_NOOP("Command", "&Version Information"), NOKEY, NOKEY, versiondialog},
        {C::WebSite, QT_TRANSLATE_NOOP("Command", "&Radoz Or Uveraza Web Site"), NOKEY, NOKEY, website},
        {C::MinegramLevels, QT_TRANSLATE_NOOP("Command", "Minegram"), NOKEY, NOKEY, [](MainWindow& w) { runMinegramDialog(&w, w.shell); }},
        {C::MinegramBeginner, QT_TRANSLATE_NOOP("Command", "Beginner"), K(Qt::Key_F6), NOKEY, [](MainWindow& w) { startnono(w.g, 1); }},
        {C::MinegramIntermediate, QT_TRANSLATE_NOOP("Command", "Intermediate"), K(Qt::Key_F7), NOKEY, [](MainWindow& w) { startnono(w.g, 2); }},
        {C::MinegramExpert, QT_TRANSLATE_NOOP("Command", "Expert"), K(Qt::Key_F8), NOKEY, [](MainWindow& w) { startnono(w.g, 3); }},
        {C::MinegramBestTimes, QT_TRANSLATE_NOOP("Command", "Best Times"), NOKEY, NOKEY, [](MainWindow& w) { runBestTimesDialog(&w, w.shell); }},
        {C::MinegramPicture, QT_TRANSLATE_NOOP("Command", "Picture"), K(Qt::Key_F9), NOKEY,
         [](MainWindow& w) { runLibraryDialog(&w, w.shell, true); }},
        {C::Hint, QT_TRANSLATE_NOOP("Command", "&Hint"), K(Qt::CTRL | Qt::Key_H), NOKEY, showhint},
        {C::ExportNon, QT_TRANSLATE_NOOP("Command", "Export to .non..."), NOKEY, NOKEY, exportnondialog},
        {C::ShowDifferences, QT_TRANSLATE_NOOP("Command", "Show &Differences"), NOKEY, NOKEY,
         [](MainWindow& w) {
             // Each run flips the current state: shown differences are hidden and hidden ones
             // shown.
             if (w.shell.area) w.shell.area->showdifferences(!w.shell.area->differencesshown());
         }},
    };
    return table;
}

const CommandRow* commandrow(Command c) {
    // A linear search through the table. It returns the first row with the command, or null when
    // none has it.
    for (const CommandRow& r : commandtable())
        if (r.command == c) return &r;
    return nullptr;
}

bool commandenabled(const MainWindow& w, Command c) {
    const CommandRow* r = commandrow(c);
    // Show Differences needs the editor's verdict to have found two solutions.
    if (c == Command::ShowDifferences && !(w.shell.area && w.shell.area->verdictmultiple())) return false;
    // A missing row or a null handler gives false before commandallowed is asked.
    return r && r->handler && commandallowed(w.g, c);
}

void docommand(MainWindow& w, Command c) {
    // A disabled command returns silently, with no message.
    if (!commandenabled(w, c)) return;
    if (!keepshint(c)) clearhint(w.g);
    // commandrow is not null here, since commandenabled already required the row.
    commandrow(c)->handler(w);
    // The window's actions are refreshed after every handler, because a command may change which
    // others are allowed.
    w.refreshcommands();
}

void loadgamedialog(MainWindow& w) {
    Game& g = w.g;
    QFileDialog dlg(&w, QCoreApplication::translate("Command", "Load Game"));
    preparefiledialog(dlg, qtext(g.settings.gamedir.c_str()), translated(GAMEFILTERS));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    // Cancel, or no file chosen, leaves the game folder unchanged.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString path = dlg.selectedFiles().first();
    // The folder is remembered before loading, so it stays even when the load is refused.
    setgamedir(g, path);
    std::string reason;
    if (!loadgame(g, localtext(path), &reason))
        refused(w.shell, QCoreApplication::translate("Command", "Load Game"), QCoreApplication::translate("Command", "The saved game \"%1\" could not be loaded.").arg(QFileInfo(path).fileName()), reason);
}

void savegamedialog(MainWindow& w) {
    Game& g = w.g;
    QFileDialog dlg(&w, QCoreApplication::translate("Command", "Save Game"));
    preparefiledialog(dlg, qtext(g.settings.gamedir.c_str()), translated(GAMEFILTERS));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("sav");
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString path = dlg.selectedFiles().first();
        setgamedir(g, path);
        std::string reason;
        if (!savegame(g, localtext(path), &reason))
            refused(w.shell, QCoreApplication::translate("Command", "Save Game"), QCoreApplication::translate("Command", "The game could not be saved as \"%1\".").arg(QFileInfo(path).fileName()), reason);
    }
    // Reached on cancel as well as after a save.
    enddrag(g);
}

bool savepuzzlebitmap(const QString& path, int width, int height, const Grid& grid, QString* error) {
    // pixels holds width × height bytes, row by row. With width 5, cell (2,1) is index 7; a
    // non-zero byte becomes black and zero white.
    const std::vector<uint8_t> pixels = solverpicture(grid, width, height);
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            img.setPixel(x, y, pixels[size_t(y) * width + x] ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return savebmpfile(img, path, error);
}

bool savepuzzlecommand(MainWindow& w) {
    // The information dialog opens only when both name and file are empty; its Cancel stops the
    // save and returns false.
    if (w.g.info.name.empty() && w.g.info.file.empty() && !runInfoDialog(&w, w.shell, true)) return false;
    return savepuzzledialog(w);
}

bool savepuzzledialog(MainWindow& w) {
    if (!savepuzzledialog(&w, w.shell, w.g.xblocks, w.g.yblocks, w.g.block)) return false;
    // The grid is marked saved only when the game is in the editor.
    if (w.g.playing == PLAY_EDITOR) markeditorsaved(w.g);
    return true;
}

bool savepuzzledialog(QWidget* parent, QtShell& shell, int width, int height, const Grid& grid) {
    Game& g = shell.g;
    QFileDialog dlg(parent, QCoreApplication::translate("Command", "Save Puzzle"));
    const QStringList filters = translated(PUZZLEFILTERS);
    // The puzzle dialog opens in nonodir, while the game dialogs open in gamedir.
    preparefiledialog(dlg, qtext(g.settings.nonodir.c_str()), filters);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("tsl");
    // The default suffix follows the chosen filter: bmp for the second, tsl otherwise. The lambda
    // holds dlg and filters by reference; both live until this function returns.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg, &filters](const QString& f) {
        dlg.setDefaultSuffix(f == filters[1] ? "bmp" : "tsl");
    });
    // An existing file name is preselected first; otherwise filenamefor makes one from the
    // puzzle's name.
    if (!g.info.file.empty())
        dlg.selectFile(qtext(g.info.file.c_str()));
    else if (!g.info.name.empty())
        dlg.selectFile(filenamefor(qtext(g.info.name.c_str())));
    bool saved = false;
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString path = dlg.selectedFiles().first();
        const QString name = QFileInfo(path).fileName();
        // The bitmap branch is chosen by comparing the selected filter with the translated second
        // entry, the same list given to the dialog.
        if (dlg.selectedNameFilter() == filters[1]) {
            QString reason;
            saved = savepuzzlebitmap(path, width, height, grid, &reason);
            // The QString reason is converted by localtext, because refused takes a std::string.
            if (!saved) refused(shell, QCoreApplication::translate("Command", "Save Puzzle"), QCoreApplication::translate("Command", "The bitmap \"%1\" could not be written.").arg(name), localtext(reason));
        } else {
            std::string reason;
            saved = savepuzzlefile(g, localtext(path), width, height, grid, &reason);
            if (!saved) refused(shell, QCoreApplication::translate("Command", "Save Puzzle"), QCoreApplication::translate("Command", "The puzzle could not be saved as \"%1\".").arg(name), reason);
        }
    }
    // Runs whether or not anything was written.
    enddrag(g);
    return saved;
}

void versiondialog(MainWindow& w) {
    QDialog box(&w);
    box.setWindowTitle(QCoreApplication::translate("Command", "Version Information"));
    auto* layout = new QVBoxLayout(&box);
    for (const QString& line : {QCoreApplication::translate("Command", "Radoz Or Uveraza"), QCoreApplication::translate("Command", "Picture logic puzzles for one player"),
                                QCoreApplication::translate("Command", "Version %1").arg(TESSELS_VERSION)}) {
        // The labels, layout and buttons are owned by box and go with it when the function
        // returns.
        auto* label = new QLabel(line, &box);
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    buttons->setCenterButtons(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    initdialog(&box);
    box.exec();
}

} // namespace tessels
