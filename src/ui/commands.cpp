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
#include "ui/toolbar.h"
#include "ui/utils.h"
#include "tessels/version.h"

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

std::string str(const QString& s) { return s.toLocal8Bit().toStdString(); }
QString qstr(const char* s) { return QString::fromLocal8Bit(s); }

void setgamedir(Game& g, const QString& path) { setgamedir(g, str(QFileInfo(path).absolutePath())); }

void refused(QtShell& shell, const QString& caption, const QString& what, const std::string& reason) {
    QString text = what;
    if (!reason.empty()) text += "\n\n" + QString::fromLocal8Bit(reason.c_str());
    shell.ask(str(text), str(caption), Buttons::OK);
}

// A file dialog of the program's own look, so every platform behaves alike.
void preparefiledialog(QFileDialog& dlg, const QString& dir, const QStringList& filters) {
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(dir);
    dlg.setNameFilters(filters);
    dlg.selectNameFilter(filters.first());
}

const QStringList GAMEFILTERS = {"Saved Game (*.sav)", "All Files (*.*)"};
const QStringList PUZZLEFILTERS = {"Tessel Puzzle File (*.tsl)", "Bitmap (*.bmp)"};

void stepblocksize(MainWindow& w, int delta) {
    NumberBox* box = w.toolbar()->blocksizebox();
    w.toolbar()->setblocksize(std::clamp(box->number() + delta, BLOCKSIZE_MIN, BLOCKSIZE_MAX));
}

// The block-size box changed; a number of at least the smallest block size is applied.
void applyblocksize(MainWindow& w) {
    int b = w.toolbar()->blocksizebox()->applicable();
    if (b < BLOCKSIZE_MIN) return;
    setblocksize(w.g, b);
    if (w.shell.area) w.shell.area->refit(true);
}

void editorstep(MainWindow& w, void (*operation)(Game&)) {
    saveundopos(w.g);
    operation(w.g);
    w.shell.repaintGrid();
    checkundopos(w.g);
}

void help(MainWindow& w, const char* topic) { showhelp(w.shell, topic); }

void website(MainWindow& w) {
    if (*WEBSITE == 0 || !QDesktopServices::openUrl(QUrl(WEBSITE))) help(w, HELPHOME);
}

void newgame(MainWindow& w) {
    Game& g = w.g;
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
    if (w.shell.ask("Exit Challenge Mode?", "End Challenge", Buttons::OKCancel) == Answer::OK) endchallenge(w.g);
}

// Puzzle Info: read-only in play, editable in the editor, nothing in a Challenge stage.
void puzzleinfo(MainWindow& w) {
    if (w.g.playing <= PLAY_PUZZLE)
        runInfoDialog(&w, w.shell, false);
    else if (w.g.playing == PLAY_EDITOR)
        runInfoDialog(&w, w.shell, true);
}

void savepuzzle(MainWindow& w) { savepuzzlecommand(w); }

// Hint: puts the next step on show and scrolls its first cell into view.
void showhint(MainWindow& w) {
    hint(w.g);
    if (!w.shell.area) return;
    for (int y = 0; y < w.g.yblocks; y++)
        for (int x = 0; x < w.g.xblocks; x++)
            if (w.g.hintcell[x][y]) {
                w.shell.area->showcell(x, y);
                return;
            }
}

using K = QKeySequence;
const K NOKEY;

} // namespace

const std::vector<CommandRow>& commandtable() {
    using C = Command;
    static const std::vector<CommandRow> table = {
        {C::ToggleClock, "Show Clock", K(Qt::CTRL | Qt::Key_T), NOKEY, [](MainWindow& w) { toggleclock(w.g); }},
        {C::BlockSizeUp, "Larger Blocks", K(Qt::Key_Up), NOKEY, [](MainWindow& w) { stepblocksize(w, 1); }},
        {C::BlockSizeDown, "Smaller Blocks", K(Qt::Key_Down), NOKEY, [](MainWindow& w) { stepblocksize(w, -1); }},
        {C::ApplyBlockSize, "Block Size", NOKEY, NOKEY, applyblocksize},
        {C::NewGame, "New", K(Qt::Key_F2), NOKEY, newgame},
        {C::Open, "Open", K(Qt::CTRL | Qt::Key_O), NOKEY,
         [](MainWindow& w) {
             if (w.g.playing == PLAY_EDITOR)
                 runLibraryDialog(&w, w.shell);
             else
                 loadgamedialog(w);
         }},
        {C::NewRandom, "New &Random Puzzle", K(Qt::CTRL | Qt::Key_R), NOKEY,
         [](MainWindow& w) { runRandomDialog(&w, w.shell); }},
        {C::NewFromImage, "New Puzzle From &Image", NOKEY, NOKEY,
         [](MainWindow& w) { runImageDialog(&w, w.shell); }},
        {C::Challenge, "Challenge Mode", NOKEY, NOKEY, [](MainWindow& w) { runChallengeDialog(&w, w.shell); }},
        {C::LoadPuzzle, "&Load Puzzle", K(Qt::CTRL | Qt::Key_L), NOKEY,
         [](MainWindow& w) { runLibraryDialog(&w, w.shell); }},
        {C::Save, "Save Game", K(Qt::CTRL | Qt::Key_S), NOKEY, save},
        {C::LoadGame, "Load Game", NOKEY, K(Qt::CTRL | Qt::Key_O), loadgamedialog},
        {C::Exit, "E&xit", K(Qt::Key_Escape), NOKEY, [](MainWindow& w) { w.close(); }},
        {C::HighScores, "&High Scores", K(Qt::Key_F12), NOKEY, [](MainWindow& w) { runHiscoreDialog(&w, w.shell); }},
        {C::Preferences, "&Preferences", K(Qt::Key_F10), NOKEY, [](MainWindow& w) { runOptionsDialog(&w, w.shell); }},
        {C::DisplayOptions, "&Display Options", K(Qt::Key_F11), NOKEY,
         [](MainWindow& w) { runColoursDialog(&w, w.shell); }},
        {C::EndChallenge, "&End Challenge", NOKEY, NOKEY, endchallengecommand},
        {C::Print, "Print Puzzle", K(Qt::CTRL | Qt::Key_P), NOKEY, [](MainWindow& w) { runPrintDialog(&w, w.shell); }},
        {C::Undo, "&Undo", K(Qt::CTRL | Qt::Key_Z), NOKEY, [](MainWindow& w) { undo(w.g); }},
        {C::Redo, "&Redo", K(Qt::CTRL | Qt::Key_Y), NOKEY, [](MainWindow& w) { redo(w.g); }},
        {C::Reveal, "Reveal &Solution", NOKEY, NOKEY, [](MainWindow& w) { reveal(w.g, RevealMode::Solution); }},
        {C::ShowMistakes, "Show &Mistakes", NOKEY, NOKEY, [](MainWindow& w) { whatswrong(w.g); }},
        {C::PuzzleInfo, "Puzzle &Info", K(Qt::CTRL | Qt::Key_I), NOKEY, puzzleinfo},
        {C::Restart, "Restart &Puzzle", K(Qt::Key_F4), NOKEY, [](MainWindow& w) { restartgame(w.g); }},
        {C::CreatePuzzle, "&Create New Puzzle", K(Qt::CTRL | Qt::Key_C), NOKEY, [](MainWindow& w) { editnew(w.g); }},
        {C::EditThis, "&Edit This Puzzle", K(Qt::CTRL | Qt::Key_E), NOKEY, [](MainWindow& w) { editthis(w.g); }},
        {C::SavePuzzle, "&Save Puzzle", NOKEY, K(Qt::CTRL | Qt::Key_S), savepuzzle},
        {C::PlayPuzzle, "&Play Puzzle", NOKEY, NOKEY, [](MainWindow& w) { startedited(w.g, libraryholds(w.g, w.g.block)); }},
        {C::FixAmbiguities, "&Fix Ambiguities", K(Qt::CTRL | Qt::Key_F), NOKEY,
         [](MainWindow& w) {
             editorstep(w, [](Game& g) { fixambiguities(g, g.xblocks, g.yblocks, g.block); });
         }},
        {C::Invert, "In&vert", NOKEY, NOKEY,
         [](MainWindow& w) { editorstep(w, [](Game& g) { invert(g.xblocks, g.yblocks, g.block); }); }},
        {C::Crop, "Crop Blank Edges", NOKEY, NOKEY, [](MainWindow& w) { editorstep(w, [](Game& g) { crop(g, g.block); }); }},
        {C::AddBorder, "Add White Border", NOKEY, NOKEY, [](MainWindow& w) { editorstep(w, [](Game& g) { addborder(g, g.block); }); }},
        {C::Help, "&Radoz Or Uveraza Help", K(Qt::Key_F1), NOKEY, [](MainWindow& w) { help(w, HELPHOME); }},
        {C::WhatIsATessel, "What is a Tessel", NOKEY, NOKEY, [](MainWindow& w) { help(w, HELPWHATIS); }},
        {C::Version, "&Version Information", NOKEY, NOKEY, versiondialog},
        {C::WebSite, "&Radoz Or Uveraza Web Site", NOKEY, NOKEY, website},
        {C::MinegramLevels, "Minegram", NOKEY, NOKEY, [](MainWindow& w) { runMinegramDialog(&w, w.shell); }},
        {C::MinegramBeginner, "Beginner", K(Qt::Key_F6), NOKEY, [](MainWindow& w) { startnono(w.g, 1); }},
        {C::MinegramIntermediate, "Intermediate", K(Qt::Key_F7), NOKEY, [](MainWindow& w) { startnono(w.g, 2); }},
        {C::MinegramExpert, "Expert", K(Qt::Key_F8), NOKEY, [](MainWindow& w) { startnono(w.g, 3); }},
        {C::MinegramBestTimes, "Best Times", NOKEY, NOKEY, [](MainWindow& w) { runBestTimesDialog(&w, w.shell); }},
        {C::MinegramPicture, "Picture", K(Qt::Key_F9), NOKEY,
         [](MainWindow& w) { runLibraryDialog(&w, w.shell, true); }},
        {C::Hint, "&Hint", K(Qt::CTRL | Qt::Key_H), NOKEY, showhint},
        {C::ExportNon, "Export to .non...", NOKEY, NOKEY, exportnondialog},
        {C::ShowDifferences, "Show &Differences", NOKEY, NOKEY,
         [](MainWindow& w) {
             if (w.shell.area) w.shell.area->showdifferences(!w.shell.area->differencesshown());
         }},
    };
    return table;
}

const CommandRow* commandrow(Command c) {
    for (const CommandRow& r : commandtable())
        if (r.command == c) return &r;
    return nullptr;
}

bool commandenabled(const MainWindow& w, Command c) {
    const CommandRow* r = commandrow(c);
    // Show Differences needs the editor's verdict to have found two solutions.
    if (c == Command::ShowDifferences && !(w.shell.area && w.shell.area->verdictmultiple())) return false;
    return r && r->handler && commandallowed(w.g, c);
}

void docommand(MainWindow& w, Command c) {
    if (!commandenabled(w, c)) return;
    if (!keepshint(c)) clearhint(w.g);
    commandrow(c)->handler(w);
    w.refreshcommands();
}

void loadgamedialog(MainWindow& w) {
    Game& g = w.g;
    QFileDialog dlg(&w, "Load Game");
    preparefiledialog(dlg, qstr(g.settings.gamedir.c_str()), GAMEFILTERS);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString path = dlg.selectedFiles().first();
    setgamedir(g, path);
    std::string reason;
    if (!loadgame(g, str(path), &reason))
        refused(w.shell, "Load Game", "The saved game \"" + QFileInfo(path).fileName() + "\" could not be loaded.", reason);
}

void savegamedialog(MainWindow& w) {
    Game& g = w.g;
    QFileDialog dlg(&w, "Save Game");
    preparefiledialog(dlg, qstr(g.settings.gamedir.c_str()), GAMEFILTERS);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("sav");
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString path = dlg.selectedFiles().first();
        setgamedir(g, path);
        std::string reason;
        if (!savegame(g, str(path), &reason))
            refused(w.shell, "Save Game", "The game could not be saved as \"" + QFileInfo(path).fileName() + "\".", reason);
    }
    enddrag(g);
}

bool savepuzzlebitmap(const QString& path, int width, int height, const Grid& grid, QString* error) {
    const std::vector<uint8_t> pixels = patternpixels(width, height, grid);
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            img.setPixel(x, y, pixels[size_t(y) * width + x] ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return savebmpfile(img, path, error);
}

bool savepuzzlecommand(MainWindow& w) {
    if (w.g.info.name.empty() && w.g.info.file.empty() && !runInfoDialog(&w, w.shell, true)) return false;
    return savepuzzledialog(w);
}

bool savepuzzledialog(MainWindow& w) {
    if (!savepuzzledialog(&w, w.shell, w.g.xblocks, w.g.yblocks, w.g.block)) return false;
    if (w.g.playing == PLAY_EDITOR) markeditorsaved(w.g);
    return true;
}

bool savepuzzledialog(QWidget* parent, QtShell& shell, int width, int height, const Grid& grid) {
    Game& g = shell.g;
    QFileDialog dlg(parent, "Save Puzzle");
    preparefiledialog(dlg, qstr(g.settings.nonodir.c_str()), PUZZLEFILTERS);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("tsl");
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& f) {
        dlg.setDefaultSuffix(f == PUZZLEFILTERS[1] ? "bmp" : "tsl");
    });
    if (!g.info.file.empty())
        dlg.selectFile(qstr(g.info.file.c_str()));
    else if (!g.info.name.empty())
        dlg.selectFile(filenamefor(qstr(g.info.name.c_str())));
    bool saved = false;
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString path = dlg.selectedFiles().first();
        const QString name = QFileInfo(path).fileName();
        if (dlg.selectedNameFilter() == PUZZLEFILTERS[1]) {
            QString reason;
            saved = savepuzzlebitmap(path, width, height, grid, &reason);
            if (!saved) refused(shell, "Save Puzzle", "The bitmap \"" + name + "\" could not be written.", str(reason));
        } else {
            std::string reason;
            saved = savepuzzlefile(g, str(path), width, height, grid, &reason);
            if (!saved) refused(shell, "Save Puzzle", "The puzzle could not be saved as \"" + name + "\".", reason);
        }
    }
    enddrag(g);
    return saved;
}

void versiondialog(MainWindow& w) {
    QDialog box(&w);
    box.setWindowTitle("Version Information");
    auto* layout = new QVBoxLayout(&box);
    for (const char* line : {"Radoz Or Uveraza", "Picture logic puzzles for one player", "Version " TESSELS_VERSION}) {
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
