// SPDX-License-Identifier: GPL-3.0-or-later
// The windows inside a game's background window: the grid window with its
// sizing edges, the cell window, the clue panels with their displays, the line
// selector strips, the select-all corner, the mini picture and the editor title.
// Each paints core state and hands pointer input to the engine as plain values;
// GameArea places them all.
#pragma once

#include "engine/engine.h"
#include "ui/grid/clues.h"

#include <QColor>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>
#include <QWidget>

class QMouseEvent;
class QScrollBar;

namespace tessels {

class GameArea;
class KeyPlay;

// The frame of the cells where two solutions of the editor's picture differ.
inline const QColor DIFFERENCECOLOUR(220, 0, 0);

// Pointer input of a Qt event as the engine's plain values.
MouseButton mousebutton(Qt::MouseButton b);
Buttons3 heldbuttons(Qt::MouseButtons b);
// Gives `w` a solid background of `brush`.
void setbackground(QWidget* w, const QBrush& brush);
// Makes the bar step by `line` and page by what `page` returns, whatever the size of its thumb.
void scrollsteps(QScrollBar* bar, int line, std::function<int()> page);

// One draggable edge of the grid window: right, bottom, or the corner of both.
class SizeGrip : public QWidget {
public:
    SizeGrip(GameArea& area, bool horizontal, bool vertical, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    GameArea& area;
    bool horizontal, vertical;
    bool dragging = false;
    QPoint start;
    QSize startsize;
};

// "Grid Window": a frame `border` pixels wide around its client, which holds the
// scroll bars, the viewport of the cells and (above or off) the selectors.
class GridWindow : public QWidget {
public:
    static constexpr int border = 3;
    GridWindow(GameArea& area, QWidget* parent);
    QWidget* client; // the client area; children are placed in its coordinates
    // Moves and sizes the frame (outer size) and its client.
    void place(int x, int y, int w, int h);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    SizeGrip *right, *bottom, *corner;
};

// "Game Window": the cells and grid lines; pointer input goes to the marking rules.
class CellWindow : public QWidget {
public:
    CellWindow(Game& g, QWidget* parent);
    KeyPlay* keys = nullptr; // keyboard play, whose cursor is drawn over the cells
    // Frames `cells` (y * width + x) in red over their paint (Show Differences); none by default.
    void setmarked(std::vector<int> cells, int width);
    bool hasmarks() const { return !marked.empty(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    // The keyboard cursor shows while the cells have the keyboard.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    Game& g;
    std::vector<int> marked;
    int markedwidth = 0;
};

// A clue display ("V Cluedisp Window" for columns, "H Cluedisp Window" for rows):
// every clue cell of its panel; a press ticks, a drag with the left button ticks
// or unticks what it passes.
class ClueDisplay : public QWidget {
public:
    ClueDisplay(Game& g, bool column, QWidget* parent);
    // Remakes the clue font and lays out the panel's clue cells for the block size.
    void layout();
    CLUEPANEL& panel() const;
    // Where the clue cells lie, as layout() last placed them.
    const ClueLayout& cluelayout() const { return *laid; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // Sets `ticked` of every clue under `pos` to `value` (or flips it when value is -1);
    // returns the last value set, -1 when no clue lies there.
    int tick(QPoint pos, int value);
    Game& g;
    bool column;
    std::unique_ptr<ClueLayout> laid;
};

// A clue panel ("V Clue Window" below the grid, "H Clue Window" beside it): its own
// scroll bar along the direction its stacks grow, the viewport and the display.
class CluePanel : public QWidget {
public:
    CluePanel(Game& g, bool column, QWidget* parent);
    QScrollBar* bar;
    QWidget* viewwnd;
    ClueDisplay* dispwnd;
    // Places the display for the grid's and its own scroll position and sets its bar.
    void sizenotice();

private:
    Game& g;
    bool column;
};

// A line selector strip: one button per row ("V Line Window", column false) or per
// column ("H Line Window", column true); presses and drags fill lines.
class LineStrip : public QWidget {
public:
    LineStrip(Game& g, bool column, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int pos(QMouseEvent* e) const;
    Game& g;
    bool column;
};

// "Select Grid Window": the corner button that fills every row.
class CornerButton : public QWidget {
public:
    CornerButton(Game& g, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    Game& g;
};

// "Mini Grid Window": the black-and-white preview of the player's grid.
class MiniGrid : public QWidget {
public:
    MiniGrid(Game& g, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Game& g;
};

// "Mini Window": the frame that keeps the preview centred.
class MiniWindow : public QWidget {
public:
    MiniWindow(Game& g, QWidget* parent);
    MiniGrid* grid;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

// "Editor Title Window": "EDITOR MODE" centred at the top.
class EditorTitle : public QWidget {
public:
    explicit EditorTitle(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace tessels
