// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play on the cell area.
#include "ui/grid/keyplay.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/model.h"
#include "ui/gamearea.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace tessels {

namespace {

// Shift with a move key moves this many cells.
constexpr int SHIFTSTEP = 5;
// The cursor frame: red, clear on white, black, grey and the blue background alike.
const QColor CURSORCOLOUR(230, 30, 30);
// The cursor frame is 2 pixels thick, but never more than half of a cell's inner side.
constexpr int CURSORWIDTH = 2;

} // namespace

// The table is built once. Several keys can share one action, and keyaction takes the first entry
// whose key matches.
const std::vector<KeyBinding>& keyplaykeys() {
    static const std::vector<KeyBinding> keys = {
        {Qt::Key_Left, KeyAction::Left},       {Qt::Key_Right, KeyAction::Right},
        {Qt::Key_A, KeyAction::Left},          {Qt::Key_D, KeyAction::Right},
        {Qt::Key_W, KeyAction::Up},            {Qt::Key_S, KeyAction::Down},
        {Qt::Key_H, KeyAction::Left},          {Qt::Key_L, KeyAction::Right},
        {Qt::Key_K, KeyAction::Up},            {Qt::Key_J, KeyAction::Down},
        {Qt::Key_Home, KeyAction::RowStart},   {Qt::Key_End, KeyAction::RowEnd},
        {Qt::Key_PageUp, KeyAction::ColumnTop}, {Qt::Key_PageDown, KeyAction::ColumnBottom},
        {Qt::Key_Return, KeyAction::Black},    {Qt::Key_Enter, KeyAction::Black},
        {Qt::Key_Space, KeyAction::Blank},     {Qt::Key_X, KeyAction::Blank},
        {Qt::Key_Delete, KeyAction::Clear},    {Qt::Key_Backspace, KeyAction::Clear},
        {Qt::Key_R, KeyAction::TickRow},       {Qt::Key_C, KeyAction::TickColumn},
    };
    return keys;
}

// Shift is allowed through, since key() uses it for SHIFTSTEP moves. Control, Alt and Meta leave
// the key unbound.
KeyAction keyaction(int key, Qt::KeyboardModifiers mods) {
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return KeyAction::None;
    for (const KeyBinding& b : keyplaykeys())
        if (b.key == key) return b.action;
    return KeyAction::None;
}

// The frame starts one pixel inside the cell's grid line. For B = 3 the inner side is 2 and the
// frame width is 1.
void paintkeycursor(QPainter& dc, int x, int y, int B) {
    const int L = x * B + 1, T = y * B + 1, inner = B - 1;
    const int w = std::min(CURSORWIDTH, inner / 2);
    dc.fillRect(L, T, inner, w, CURSORCOLOUR);
    dc.fillRect(L, T + inner - w, inner, w, CURSORCOLOUR);
    dc.fillRect(L, T, w, inner, CURSORCOLOUR);
    dc.fillRect(L + inner - w, T, w, inner, CURSORCOLOUR);
}

KeyPlay::KeyPlay(Game& game, GameArea& a) : g(game), area(a) {}

// These give the centre pixel of the cursor's cell. With B = 16 and cx = 3, px() is 3 * 16 + 8 =
// 56.
int KeyPlay::px() const { return cx * g.settings.blocksize + g.settings.blocksize / 2; }
int KeyPlay::py() const { return cy * g.settings.blocksize + g.settings.blocksize / 2; }

static bool marking(KeyAction a) { return a == KeyAction::Black || a == KeyAction::Blank || a == KeyAction::Clear; }

// Returns true when keyboard play consumed the key. A release ends the held marking only if it is
// the real release of the key that started it.
bool KeyPlay::key(const QKeyEvent* e) {
    const KeyAction a = keyaction(e->key(), e->modifiers());
    if (a == KeyAction::None || g.playing == PLAY_NONE) return false;
    if (e->type() == QEvent::KeyRelease) {
        if (!e->isAutoRepeat() && held != KeyAction::None && e->key() == heldkey) release();
        return true;
    }
    if (e->isAutoRepeat() && marking(a)) return true; // a held marking key marks once, then the path
    // The first key press reveals the cursor, which pointed() hides.
    if (!visible) {
        visible = true;
        area.repaintCell(cx, cy);
    }
    const int step = e->modifiers() & Qt::ShiftModifier ? SHIFTSTEP : 1;
    switch (a) {
    case KeyAction::Left: moveto(cx - step, cy); break;
    case KeyAction::Right: moveto(cx + step, cy); break;
    case KeyAction::Up: moveto(cx, cy - step); break;
    case KeyAction::Down: moveto(cx, cy + step); break;
    case KeyAction::RowStart: moveto(0, cy); break;
    case KeyAction::RowEnd: moveto(g.xblocks - 1, cy); break;
    case KeyAction::ColumnTop: moveto(cx, 0); break;
    case KeyAction::ColumnBottom: moveto(cx, g.yblocks - 1); break;
    case KeyAction::TickRow: tick(false); break;
    case KeyAction::TickColumn: tick(true); break;
    // Black, Blank and Clear are handled here. A new marking key releases the one already held, so
    // at most one key is held at a time.
    default:
        if (held != KeyAction::None) release();
        held = a;
        heldkey = e->key();
        press(a);
        break;
    }
    return true;
}

// Marking is done by sending cellpointer the mouse press it would get at the cell's centre. With
// swapbuttons on, Black presses Right and Blank presses Left.
void KeyPlay::press(KeyAction a) {
    // The buttons that give this action whatever the button swap says.
    const bool swapped = g.settings.swapbuttons != 0;
    const MouseButton primary = swapped ? MouseButton::Right : MouseButton::Left;
    const MouseButton secondary = swapped ? MouseButton::Left : MouseButton::Right;
    Buttons3 hold;
    MouseButton button = a == KeyAction::Blank ? secondary : primary;
    if (a == KeyAction::Clear) {
        // A press of the primary button while the secondary is held clears.
        hold.left = hold.right = true;
    } else {
        (button == MouseButton::Left ? hold.left : hold.right) = true;
    }
    // showcell runs before the press, so the marked cell is in view.
    area.showcell(cx, cy);
    cellpointer(g, Pointer::Press, px(), py(), button, hold);
}

void KeyPlay::release() {
    if (held == KeyAction::None) return;
    const MouseButton button = held == KeyAction::Blank ? MouseButton::Right : MouseButton::Left;
    // held is cleared before the release is sent, so a second call returns at the guard above.
    held = KeyAction::None;
    heldkey = 0;
    cellpointer(g, Pointer::Release, px(), py(), button, Buttons3{});
}

void KeyPlay::moveto(int x, int y) {
    // std::max(0, ...) keeps clamp's upper bound from falling below 0 on an empty grid.
    x = std::clamp(x, 0, std::max(0, g.xblocks - 1));
    y = std::clamp(y, 0, std::max(0, g.yblocks - 1));
    const int ox = cx, oy = cy;
    cx = x;
    cy = y;
    // The old cell is repainted to erase the cursor, and the new one to draw it.
    area.repaintCell(ox, oy);
    area.showcell(cx, cy);
    area.repaintCell(cx, cy);
    // The cursor moves like the pointer: the clues highlight, and a held key marks the path.
    Buttons3 hold;
    hold.left = held != KeyAction::None;
    if (held != KeyAction::None && (ox != cx || oy != cy)) {
        // Every cell between the old and the new place, so a Shift jump marks its whole path.
        const int n = std::max(std::abs(cx - ox), std::abs(cy - oy));
        for (int i = 1; i <= n && g.playing != PLAY_NONE; i++) {
            // Moving from (2, 3) to (7, 3) gives n = 5, and the steps visit x = 3, 4, 5, 6, 7. The
            // loop stops early if play ends partway through.
            const int x1 = ox + (cx - ox) * i / n, y1 = oy + (cy - oy) * i / n;
            const int B = g.settings.blocksize;
            cellpointer(g, Pointer::Move, x1 * B + B / 2, y1 * B + B / 2, MouseButton::None, hold);
        }
    } else {
        cellpointer(g, Pointer::Move, px(), py(), MouseButton::None, hold);
    }
}

void KeyPlay::tick(bool column) {
    // Toggles the ticks of the cursor's column (cx) or row (cy).
    toggleticks(g, column, column ? cx : cy);
}

// Repaints only when visibility actually changes.
void KeyPlay::setshown(bool show) {
    if (visible == show) return;
    visible = show;
    area.repaintCell(cx, cy);
}

// A pointer inside the grid moves the cursor to that cell. Outside the grid the cursor keeps its
// place. In both cases the cursor is hidden, and its old cell is repainted only if it was showing.
void KeyPlay::pointed(int x, int y) {
    const bool was = visible;
    visible = false;
    if (x >= 0 && x < g.xblocks && y >= 0 && y < g.yblocks) {
        if (was) area.repaintCell(cx, cy);
        cx = x;
        cy = y;
    } else if (was) {
        area.repaintCell(cx, cy);
    }
}

} // namespace tessels
