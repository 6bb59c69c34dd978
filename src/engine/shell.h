// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow interface through which the core asks the window layer for
// everything it cannot do itself: notices of what changed (the windows then
// ask the Game what to show), questions, dialogs, the windows' lifetimes,
// menus, the tick count and the persistence of records.
// Every method has a harmless default, so tests and the tool override only
// what they need.
#pragma once

#include "engine/commands.h"
#include "engine/job.h"
#include "engine/model.h"
#include "solver/trnoop.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tessels {

struct Game;

enum class Buttons { OK, OKCancel, YesNo, SaveDiscardCancel };
enum class Answer { OK, Cancel, Yes, No, Save, Discard };

// Font of the modeless message dialog's text.
enum class MsgFont { ArialBold12, Impact24 };

// The three layouts of the congratulation dialog.
enum class CongratsLayout { Full, Plain, Short };

struct Congratulations {
    CongratsLayout layout = CongratsLayout::Plain;
    std::string timeLine;   // "Completed in a time of ..."
    std::string scoreLine;  // full layout only
    std::string resultText; // full and plain layouts
    bool highScoresButton = false;
    bool minegram = false; // "High Scores" opens the Minegram best times
};

// A track or grand completion dialog ("Woo Hoo").
struct Completion {
    std::string title;   // "Woo Hoo" or "Woo Hoo Hoo!"
    std::string heading; // in 32-point Impact
    std::string text;
    bool grand = false;  // the grand layout (heading 50 high, text at y 100)
};

// What changed, for the windows to show again; a call carries a set of these.
enum Change : uint32_t {
    CHANGE_GRID = 1u << 0,     // the cells: the whole cell area and the mini picture
    CHANGE_CLUES = 1u << 1,    // both clue displays
    CHANGE_STATUS = 1u << 2,   // the status bar
    CHANGE_COMMANDS = 1u << 3, // what commands allow (undo history, play state, Show Mistakes)
    CHANGE_GRIDSIZE = 1u << 4, // xblocks/yblocks: the size boxes show them, the grid refits
    CHANGE_CLOCK = 1u << 5,    // the clock window's face (time, lives)
    CHANGE_CLOCKTIME = 1u << 6, // the time on the clock: the window takes clocktext(g)
    CHANGE_CLOCKRUN = 1u << 7,  // the clock's timer runs while Game::clockrunning is set
    CHANGE_POSITION = 1u << 8,  // the pointer's cell in the status bar
    CHANGE_MENUS = 1u << 9,       // the menu bar: View::menubar
    CHANGE_TOOLBAR = 1u << 10,    // whether the toolbar shows: View::toolbar
    CHANGE_CHALLENGEBAR = 1u << 11, // the toolbar's Challenge form: View::challengebar
};
using Changes = uint32_t;

// Windows the core opens and closes.
enum class Window {
    Game,    // the windows of the current play state (grid, clues, grid-size window);
             // closing also closes the clock and the background window
    Intro,   // the intro screen
    Clock,   // the clock window, sized from the Game
    Message, // the modeless message dialog (opened by openMessage)
    BestTimes, // the Minegram best-times dialog, modal; it saves when closed
};

// Records the core changed and the windows write.
enum class Record {
    Settings,
    Hiscores,
    BestTimes,
    PuzzleBestTime, // info.completed into the file at puzzlepath(g), while it still holds realblock
};

class Shell {
public:
    virtual ~Shell() = default;

    // A text marked TR_NOOP("Game", ...) in the player's language; the core fills in
    // numbers and names after this, so a translation keeps its printf fields.
    virtual std::string translate(const char* text) { return text; }

    // Monotonic millisecond tick count cut to 32 bits.
    virtual uint32_t now() { return 0; }

    // What changed: the windows show it again from the Game.
    virtual void changed(Changes /*what*/) {}
    // Repaints of one place.
    virtual void repaintCell(int /*x*/, int /*y*/) {} // a cell in the cell area and the mini grid
    // The clues of one line changed how they show (highlight, mistake flag): column `index`
    // of the column display (column true) or row `index` of the row display.
    virtual void repaintClueStripe(bool /*column*/, int /*index*/, bool /*erase*/) {}
    // A short note in the toolbar strip (what the hint on show says); empty takes it away.
    virtual void showNote(const std::string& /*text*/) {}

    // Message boxes; the answer for OK-only boxes is OK.
    virtual Answer ask(const std::string& /*text*/, const std::string& /*caption*/, Buttons b) {
        return b == Buttons::YesNo ? Answer::Yes : b == Buttons::SaveDiscardCancel ? Answer::Discard : Answer::OK;
    }

    // Window lifetimes.
    virtual void openWindow(Window) {}
    virtual void closeWindow(Window) {}
    // The modeless message dialog ("Boom!", "Time up!!!"); closeWindow(Window::Message) ends it.
    virtual void openMessage(const std::string& /*text*/, const std::string& /*caption*/, MsgFont,
                             bool /*textAt10x3*/) {}
    virtual void setMainEnabled(bool /*enabled*/) {}

    // The clock window. The core decides; the window shows.
    virtual void showClock(bool /*show*/) {}

    // Dialogs of the end of a game.
    virtual std::string askName(const std::string& lastname) { return lastname; }
    virtual void showCongratulations(const Congratulations&) {}
    virtual void showCompletion(const Completion&) {}
    virtual void postCommand(Command) {}

    // Persistence of records the core changed.
    virtual void save(Record) {}
    // Save Puzzle for the editor's picture, as the command runs it; true once it is written.
    virtual bool savePuzzle() { return false; }

    // Runs a long job ("Checking for ambiguities...", "Generating Puzzle...") and returns
    // once it has ended, showing the progress dialog `text` with ctl's percentage meanwhile;
    // Cancel sets ctl.stop. The windows run the job on a worker thread and keep their event
    // loop going; without windows it runs at once on the calling thread.
    virtual void runJob(const std::string& /*text*/, JobControl& /*ctl*/, const std::function<void()>& job) { job(); }
};

} // namespace tessels
