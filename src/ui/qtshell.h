// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's side of the Shell interface. Its methods are defined in
// three files by subsystem: qtshell.cpp (main window, menus, toolbar, status,
// message boxes, records), qtshell_game.cpp (game windows, clock window,
// message dialog) and qtshell_dialogs.cpp (end-of-game and progress dialogs).
#pragma once

#include "engine/shell.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace tessels {

struct Game;
class MainWindow;
class GameArea;
class ClockWindow;
class MessageDialog;
class ProgressDialog;
struct ImagePicture;

class QtShell : public Shell {
public:
    explicit QtShell(Game& game);

    Game& g;
    QPointer<MainWindow> main;          // set by the main window when it is made
    QPointer<GameArea> area;            // the "Background Window" of the current game
    QPointer<ClockWindow> clock;        // the clock window
    QPointer<MessageDialog> message;    // the modeless message dialog
    QPointer<ProgressDialog> progress;  // the progress dialog of the long job running
    QElapsedTimer ticks;

    // The picture last loaded in "Create Game From Image", kept for the whole run (qtshell_dialogs.cpp).
    ImagePicture& imagepicture();

    // Puts `b` into the toolbar's block-size box, which applies it (qtshell.cpp).
    void setBlockSizeBox(int b);
    // The main window's client area: parent of the background window `area` (qtshell.cpp).
    QWidget* gameParent();
    // Has the main window lay out its client area again: toolbar strip, status window,
    // intro, and `area` at (0, 28) filling the rest (qtshell.cpp).
    void layoutMain();

    // The notices of the core, passed on to the calls below (qtshell.cpp).
    void changed(Changes what) override;
    void openWindow(Window w) override;
    void closeWindow(Window w) override;
    void save(Record r) override;

    // qtshell.cpp
    std::string translate(const char* text) override;
    uint32_t now() override;
    void repaintStatusPosition();
    void repaintStatus();
    void showNote(const std::string& text) override;
    Answer ask(const std::string& text, const std::string& caption, Buttons b) override;
    void setMainEnabled(bool enabled) override;
    void installMenu();
    void stateChanged();
    void showToolbar();
    void setChallengeToolbar();
    void destroyIntro();
    void createIntro();
    void gridSizeChanged();
    void postCommand(Command command) override;
    virtual void saveSettings();
    virtual void saveHiscores();
    virtual void saveBestTimes();
    // Writes the best time info.completed into the puzzle file at `path`, which must still
    // hold realblock; nothing else in the file changes. A test shell may skip it.
    virtual void rewritePuzzle(const std::string& path);
    bool savePuzzle() override;
    // Tells the player that the write of `path` failed and why (the old file stays).
    void writefailed(const std::string& path, const std::string& reason);

    // qtshell_game.cpp
    void repaintCell(int x, int y) override;
    void repaintGrid();
    void repaintClueStripe(bool column, int index, bool erase) override;
    void repaintClueDisplays();
    void openMessage(const std::string& text, const std::string& caption, MsgFont font, bool textAt10x3) override;
    void destroyMessage();
    void createClock();
    void destroyClock();
    void showClock(bool show) override;
    void showClockText();
    void repaintClock();
    void runClockTimer();
    void destroyGameWindows();
    void createGameWindows();

    // qtshell_dialogs.cpp
    std::string askName(const std::string& lastname) override;
    void showCongratulations(const Congratulations& c) override;
    void showCompletion(const Completion& c) override;
    virtual void showBestTimes(); // modal; a test shell may skip it
    // The progress dialog appears once its job has run this many milliseconds.
    static int progressdelay;
    // The job on a worker thread (runlongjob) under the progress dialog.
    void runJob(const std::string& text, JobControl& ctl, const std::function<void()>& job) override;

private:
    std::shared_ptr<ImagePicture> picturekept;
};

} // namespace tessels
