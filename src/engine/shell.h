// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow interface through which the core asks the window layer for
// everything it cannot do itself: repaints, questions, dialogs, the clock
// window, menus, the tick count and the persistence of records.
// Every method has a harmless default, so tests and the tool override only
// what they need.
#pragma once

#include "engine/commands.h"
#include "solver/trnoop.h"

#include <cstdint>
#include <string>

namespace tessels {

struct Game;

enum class MenuBar { General, Playing, Editing, Challenge };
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

class Shell {
public:
    virtual ~Shell() = default;

    // A text marked TR_NOOP("Game", ...) in the player's language; the core fills in
    // numbers and names after this, so a translation keeps its printf fields.
    virtual std::string translate(const char* text) { return text; }

    // Monotonic millisecond tick count cut to 32 bits.
    virtual uint32_t now() { return 0; }

    // Repaints.
    virtual void repaintCell(int /*x*/, int /*y*/) {} // a cell in the cell area and the mini grid
    virtual void repaintGrid() {}                     // the whole cell area and mini grid
    // A clue stripe: column `index` of the column display (column true) or row `index`
    // of the row display, `extent` pixels deep.
    virtual void repaintClueStripe(bool /*column*/, int /*index*/, int /*extent*/, bool /*erase*/) {}
    virtual void repaintClueDisplays() {}
    virtual void repaintStatusPosition(bool /*erase*/) {}
    virtual void repaintStatus() {}
    // A short note in the toolbar strip (what the hint on show says); empty takes it away.
    virtual void showNote(const std::string& /*text*/) {}

    // Message boxes; the answer for OK-only boxes is OK.
    virtual Answer ask(const std::string& /*text*/, const std::string& /*caption*/, Buttons b) {
        return b == Buttons::YesNo ? Answer::Yes : b == Buttons::SaveDiscardCancel ? Answer::Discard : Answer::OK;
    }

    // The modeless message dialog ("Boom!", "Time up!!!").
    virtual void openMessage(const std::string& /*text*/, const std::string& /*caption*/, MsgFont,
                             bool /*textAt10x3*/) {}
    virtual void destroyMessage() {}
    virtual void setMainEnabled(bool /*enabled*/) {}

    // The clock window. The core decides; the window shows.
    virtual void createClock() {}           // make the window (size and place from the Game)
    virtual void destroyClock() {}          // keeps the position in timerx/timery
    virtual void showClock(bool /*show*/) {}
    virtual void setClockText(const std::string& /*text*/) {}
    virtual void repaintClock() {}
    virtual void startClockTimer() {}
    virtual void stopClockTimer() {}

    // Menus and the toolbar.
    virtual void installMenu(MenuBar) {}
    // State that commands depend on changed (the undo history, the play state, Show
    // Mistakes): the window layer asks `commandallowed` again for its items and buttons.
    virtual void stateChanged() {}
    virtual void showToolbar(bool /*show*/) {}
    virtual void setChallengeToolbar(bool /*challenge*/) {} // "End Challenge" button, open/save greyed

    // The game's windows: destroy all (clock, grid-size window, background
    // window), then build those of the current play state.
    virtual void destroyGameWindows() {}
    virtual void createGameWindows() {}
    virtual void destroyIntro() {}
    virtual void createIntro() {}
    virtual void gridSizeChanged() {} // xblocks/yblocks changed: boxes show them, grid refits

    // Dialogs of the end of a game.
    virtual std::string askName(const std::string& lastname) { return lastname; }
    virtual void showCongratulations(const Congratulations&) {}
    virtual void showCompletion(const Completion&) {}
    virtual void showBestTimes() {} // the Minegram best-times dialog; it saves when closed
    virtual void postCommand(Command) {}

    // Persistence of records the core changed.
    virtual void saveSettings() {}
    virtual void saveHiscores() {}
    virtual void saveBestTimes() {}
    // Write the best time nonocompleted into the puzzle file at `path`, which must still
    // hold realblock; nothing else in the file changes.
    virtual void rewritePuzzle(const std::string& /*path*/) {}
    // Save Puzzle for the editor's picture, as the command runs it; true once it is written.
    virtual bool savePuzzle() { return false; }

    // Progress dialogs of long operations ("Checking for ambiguities...",
    // "Generating Puzzle..."). progressPump gives the interface a chance to
    // run; the Cancel button sets Game::cancel.
    virtual void progressOpen(const std::string& /*text*/) {}
    virtual void progressSet(int /*percent*/) {}
    virtual void progressPump() {}
    virtual void progressClose() {}
};

} // namespace tessels
