// SPDX-License-Identifier: GPL-3.0-or-later
// The "Background Window" of a game: the grid window with its scroll bars and
// cell window, the clue panels, the line selectors, the mini picture and, in
// the editor, the editor title. Made by the shell at every game start.
#pragma once

#include "ui/grid/keyplay.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollBar;
class QTimer;

namespace tessels {

struct Game;
class QtShell;
class GridWindow;
class CellWindow;
class CluePanel;
class LineStrip;
class CornerButton;
class MiniWindow;
class EditorTitle;
class VerdictCheck;

class GameArea : public QWidget {
    Q_OBJECT
public:
    GameArea(Game& g, QtShell& shell, QWidget* parent);
    ~GameArea() override;

    // Repaints cell (x, y) in the cell window and in the mini picture, nothing else.
    void repaintCell(int x, int y);
    // Repaints the whole cell window and mini picture.
    void repaintGrid();
    // Repaints the clue stripe of column (or row) `index` over the depth of its display.
    void repaintClueStripe(bool column, int index);
    // Repaints both clue displays in full.
    void repaintClueDisplays();
    // The refit: lays out the clues again for the block size, then keeps the visible
    // cells (grow false) or shows as many as fit (grow true), snapped to whole cells.
    void refit(bool grow);
    // Cells the cell area shows each way, kept between refits.
    int showx = 99, showy = 99;
    // Picks a block size that fits when autosize is on, then refits.
    void autosizegrid();
    // The smallest block size autosize picks: below it two-digit clues are no longer legible.
    static constexpr int AUTOSMALLEST = 9;
    // A request for the grid window's size that its limits always cut: as large as allowed.
    static constexpr int LARGEST = 1 << 20;
    // The mini picture: its largest and smallest side (smaller, it is not shown) and its
    // gap from the clue panels.
    static constexpr int MINISIZE = 101, MINISMALLEST = 24, MINIGAP = 6;
    // Rebuilds the line selectors for lineselpos and the play state.
    void setselbars();

    // Lays out the clues and sizes the grid to the background; called once the
    // area has its place in the main window.
    void start();
    // The grid window's size notice: places every piece for the current sizes.
    void gridsized();
    // The end of a resize of the grid window: snaps it to whole cells.
    void endresize();
    // Resizes the grid window (outer size) within its limits and lays it out.
    void dragto(int w, int h);
    // The grid window's outer size.
    QSize gridsize() const;
    // Scrolls the cell window so that cell (x, y) is visible.
    void showcell(int x, int y);
    // Keyboard play: the cursor and the held marking key.
    KeyPlay& keyplay() { return *keys; }
    // The cells, which take the keyboard at a game start and when clicked.
    QWidget* cells() const;
    // Gives the cells the keyboard (at once, or when the main window is active again).
    void focusgrid();

    // The editor's verdict line under its title and the check behind it (null outside
    // the editor); a changed picture is checked again once the event that changed it ends.
    VerdictCheck* verdict() const { return check; }
    QLabel* verdictlabel() const { return verdictline; }
    // The verdict found two solutions: Show Differences may mark where they differ.
    bool verdictmultiple() const;
    // Show Differences: marks the cells where the two solutions differ (only with such a
    // verdict), or removes the marks; any change of the picture removes them too.
    void showdifferences(bool on);
    bool differencesshown() const;
    // The verdict line of a picture with two solutions while their differences are not marked.
    static constexpr const char* MULTIPLEHIDDEN = QT_TRANSLATE_NOOP("GameArea", "2+ solutions: Show Differences marks them");
    // Stops the verdict for good (the area is on its way out): the running check is
    // cancelled and nothing of it reaches the window or the shell any more.
    void endchecks();

    // The grid window's size limits for the current block size and background.
    QSize minsize() const;
    QSize maxsize() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // S: 1 when no selector strip takes room inside the grid window.
    int stripsoutside() const;
    // The depth of the column (or row) clue display: its longest stack of clue cells.
    int clueextent(bool column) const;
    // True when at block size B the whole grid and its clue panels fit the
    // background (lays the clues out for B).
    bool fitswhole(int B);
    // Moves the grid window to (-30, -30) with size (w, h) cut to its limits.
    void setgrid(int w, int h);
    void scrolled();
    // Puts the mini picture in the corner beside the row clues and below the column
    // clues, as large as the grid of gx x gy visible pixels and the room allow.
    void placemini(int gx, int gy);
    // The picture may have changed: check it once the current event is done.
    void edited();
    // Checks the editor's picture when it changed since the last check.
    void checkpicture();
    // Puts the verdict on its line, saying where the differing cells are when not shown.
    void showverdict();

    Game& g;
    QtShell& shell;
    bool editor;
    GridWindow* gridwnd;
    QScrollBar *ghscroll, *gvscroll;
    QWidget* viewwnd;
    CellWindow* gamewnd;
    CluePanel* vpanel = nullptr; // column clues, below the grid
    CluePanel* hpanel = nullptr; // row clues, beside the grid
    QPointer<QWidget> vlineviewwnd, hlineviewwnd;
    QPointer<LineStrip> vlinewnd, hlinewnd;
    QPointer<CornerButton> selgridwnd;
    MiniWindow* miniwnd;
    EditorTitle* editortitlewnd = nullptr;
    VerdictCheck* check = nullptr;
    QLabel* verdictline = nullptr;
    QTimer* verdicttimer = nullptr;
    std::unique_ptr<KeyPlay> keys;
    bool started = false;
    bool busy = false; // a layout is running: the resize events it causes are not layouts of their own
};

} // namespace tessels
