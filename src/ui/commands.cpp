// The command table.
#include "ui/commands.h"

#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "modes/modes.h"
#include "ui/dialogs.h"
#include "ui/gamearea.h"
#include "ui/helpwindow.h"
#include "ui/mainwindow.h"
#include "ui/qtshell.h"
#include "ui/toolbar.h"
#include "ui/utils.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSaveFile>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tessels {

namespace {

// Preferences, Display Options, Puzzle Info, Print, Save Puzzle.
constexpr int UNAVAILABLE[] = {211, 212, 224, 214, 232};

std::string str(const QString& s) { return s.toLocal8Bit().toStdString(); }
QString qstr(const char* s) { return QString::fromLocal8Bit(s); }

void setgamedir(Game& g, const QString& path) { g.gamedir = str(QFileInfo(path).absolutePath()); }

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
    w.toolbar()->setblocksize(std::clamp(box->number() + delta, 7, 99));
}

// Command 61: the block-size box changed; a number of 7 or more is applied.
void applyblocksize(MainWindow& w) {
    int b = w.toolbar()->blocksizebox()->applicable();
    if (b < 7) return;
    w.g.blocksize = b;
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

} // namespace

bool commandunavailable(int cmd) { return std::find(std::begin(UNAVAILABLE), std::end(UNAVAILABLE), cmd) != std::end(UNAVAILABLE); }

bool commandallowed(const MainWindow& w, int cmd) {
    const Game& g = w.g;
    const int s = g.playing;
    switch (cmd) {
    case 51: return g.timerwnd;
    case 52: return g.blocksize <= 98;
    case 53: return g.blocksize > 7;
    case 65: case 201: case 202: case 206: case 210: case 214: case 230: return s <= 3;
    case 207: return s >= 1 && s <= 3;
    case 222: case 225: case 231: return s <= 2;
    case 224: return !(s == PLAY_NONE && g.nonodiff == 0) && s <= 3;
    case 233: case 234: case 235: case 236: case 237: return s == PLAY_EDITOR;
    default: return true;
    }
}

void docommand(MainWindow& w, int cmd) {
    if (commandunavailable(cmd) || !commandallowed(w, cmd)) return;
    Game& g = w.g;
    QtShell& shell = w.shell;
    switch (cmd) {
    case 51:
        g.showtimer = !g.showtimer;
        shell.showClock(g.showtimer || g.playing > 3);
        break;
    case 52: stepblocksize(w, 1); break;
    case 53: stepblocksize(w, -1); break;
    case 61: applyblocksize(w); break;
    case 64:
        if (g.minesweeper >= 1 && g.minesweeper <= 3)
            docommand(w, 225);
        else if (w.currentmenu() == MenuBar::Challenge)
            docommand(w, 213);
        else
            runNewGameDialog(&w, shell);
        break;
    case 65:
        if (g.playing == PLAY_EDITOR)
            runLibraryDialog(&w, shell);
        else
            loadgamedialog(w);
        break;
    case 201: runRandomDialog(&w, shell); break;
    case 202: runImageDialog(&w, shell); break;
    case 203: runChallengeDialog(&w, shell); break;
    case 206: runLibraryDialog(&w, shell); break;
    case 207:
        if (g.playing == PLAY_EDITOR)
            savepuzzledialog(w);
        else
            savegamedialog(w);
        break;
    case 208: loadgamedialog(w); break;
    case 209: w.close(); break;
    case 210: runHiscoreDialog(&w, shell); break;
    case 213:
        if (shell.ask("Exit Challenge Mode?", "End Challenge", Buttons::OKCancel) == Answer::OK) endchallenge(g);
        break;
    case 220: undo(g); break;
    case 221: redo(g); break;
    case 222: reveal(g, 1); break;
    case 223: whatswrong(g); break;
    case 225: restart(g); break;
    case 230: editnew(g); break;
    case 231: editthis(g); break;
    case 233: startedited(g); break;
    case 234:
        editorstep(w, [](Game& gg) { fixambiguities(gg, gg.xblocks, gg.yblocks, gg.block); });
        break;
    case 235: editorstep(w, [](Game& gg) { invert(gg.xblocks, gg.yblocks, gg.block); }); break;
    case 236: crop(g, g.block); break;
    case 237: addborder(g, g.block); break;
    case 242: help(w, HELPHOME); break;
    case 243: help(w, HELPWHATIS); break;
    case 244: versiondialog(w); break;
    case 245: website(w); break;
    case 250: runMinegramDialog(&w, shell); break;
    case 251: case 252: case 253: startnono(g, cmd - 250); break;
    case 254: runBestTimesDialog(&w, shell); break;
    case 255:
        g.minesweeper = -4;
        runLibraryDialog(&w, shell);
        break;
    default: break;
    }
}

void loadgamedialog(MainWindow& w) {
    Game& g = w.g;
    QFileDialog dlg(&w, "Load Game");
    preparefiledialog(dlg, qstr(g.gamedir.c_str()), GAMEFILTERS);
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
    preparefiledialog(dlg, qstr(g.gamedir.c_str()), GAMEFILTERS);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("sav");
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString path = dlg.selectedFiles().first();
        setgamedir(g, path);
        std::string reason;
        if (!savegame(g, str(path), &reason))
            refused(w.shell, "Save Game", "The game could not be saved as \"" + QFileInfo(path).fileName() + "\".", reason);
    }
    g.drawstate = -1;
}

bool savepuzzlebitmap(const QString& path, int width, int height, const Grid& grid, QString* error) {
    const std::vector<uint8_t> pixels = patternpixels(width, height, grid);
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            img.setPixel(x, y, pixels[size_t(y) * width + x] ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !img.save(&file, "BMP") || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

void savepuzzledialog(MainWindow& w) { savepuzzledialog(&w, w.shell, w.g.xblocks, w.g.yblocks, w.g.block); }

void savepuzzledialog(QWidget* parent, QtShell& shell, int width, int height, const Grid& grid) {
    Game& g = shell.g;
    QFileDialog dlg(parent, "Save Puzzle");
    preparefiledialog(dlg, qstr(g.nonodir.c_str()), PUZZLEFILTERS);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("tsl");
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& f) {
        dlg.setDefaultSuffix(f == PUZZLEFILTERS[1] ? "bmp" : "tsl");
    });
    if (!g.nonofile.empty())
        dlg.selectFile(qstr(g.nonofile.c_str()));
    else if (!g.nononame.empty())
        dlg.selectFile(qstr(g.nononame.c_str()));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString path = dlg.selectedFiles().first();
        const QString name = QFileInfo(path).fileName();
        if (dlg.selectedNameFilter() == PUZZLEFILTERS[1]) {
            QString reason;
            if (!savepuzzlebitmap(path, width, height, grid, &reason))
                refused(shell, "Save Puzzle", "The bitmap \"" + name + "\" could not be written.", str(reason));
        } else {
            std::string reason;
            if (autosavepattern(g, str(path), width, height, grid, &reason))
                g.nonofile = str(name);
            else
                refused(shell, "Save Puzzle", "The puzzle could not be saved as \"" + name + "\".", reason);
        }
    }
    g.drawstate = -1;
}

void versiondialog(MainWindow& w) {
    QDialog box(&w);
    box.setWindowTitle("Version Information");
    auto* layout = new QVBoxLayout(&box);
    for (const char* line : {"Radoz or Uveraza", "Picture logic puzzles for one player", "Version 1.41"}) {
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
