// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play on the cell area: a cursor the keys move, keys that mark like the
// mouse buttons (a held key marks the cursor's path as one undo step, like a drag),
// and keys that tick the clues of the cursor's row and column. None of these keys
// is in the accelerator table: Up and Down stay the block-size keys, so the cursor
// moves up and down with W/S or K/J.
#pragma once

#include <QKeyCombination>

#include <vector>

class QKeyEvent;
class QPainter;

namespace tessels {

struct Game;
class GameArea;

enum class KeyAction {
    None,
    Left, Right, Up, Down,               // one cell (five with Shift)
    RowStart, RowEnd, ColumnTop, ColumnBottom,
    Black,                               // as the primary button: black, again to clear
    Blank,                               // as the secondary button: white mark, again to clear
    Clear,                               // as both buttons: clear
    TickRow, TickColumn,                 // tick (or untick) every clue of the cursor's line
};

// One key of keyboard play.
struct KeyBinding {
    Qt::Key key;
    KeyAction action;
};
// Every keyboard-play key, in the order the help lists them.
const std::vector<KeyBinding>& keyplaykeys();
// The action of `key` pressed with `mods`: only Shift (and the keypad flag) may be held.
KeyAction keyaction(int key, Qt::KeyboardModifiers mods);

// The cursor and the held marking key of one game's cell area.
class KeyPlay {
public:
    KeyPlay(Game& g, GameArea& area);
    // Handles a key press or release; true when the key belongs to keyboard play.
    bool key(const QKeyEvent* e);
    // Closes a held key's step (the window lost the keyboard).
    void release();
    // The mouse was pressed on cell (x, y): the cursor moves there and hides until the next key.
    void pointed(int x, int y);

    bool shown() const { return visible; }
    // Shows or hides the cursor where it stands.
    void setshown(bool show);
    int x() const { return cx; }
    int y() const { return cy; }

private:
    void press(KeyAction a);
    void moveto(int x, int y);
    void tick(bool column);
    // The centre pixel of the cursor's cell in the cell area.
    int px() const;
    int py() const;

    Game& g;
    GameArea& area;
    int cx = 0, cy = 0;
    bool visible = false;
    KeyAction held = KeyAction::None; // the marking key held down, if any
    int heldkey = 0;
};

// Draws the cursor over cell (x, y) of a cell area of B-pixel cells: a frame two
// pixels wide just inside the cell's grid lines.
void paintkeycursor(QPainter& dc, int x, int y, int B);

} // namespace tessels
