// The "Background Window" of a game: the grid window with its scroll bars and
// cell window, the clue panels, the line selectors, the mini picture and, in
// the editor, the editor title. Made by the shell at every game start.
#pragma once

#include <QWidget>

namespace tessels {

struct Game;
class QtShell;

class GameArea : public QWidget {
    Q_OBJECT
public:
    GameArea(Game& g, QtShell& shell, QWidget* parent);

    void repaintCell(int x, int y);
    void repaintGrid();
    void repaintClueStripe(bool column, int index, int extent, bool erase);
    void repaintClueDisplays();
    // The refit: keep the visible cells (grow false) or show as many as fit (grow true).
    void refit(bool grow);
    // Picks a block size that fits when autosize is on, then refits.
    void autosizegrid();
    // Rebuilds the line selectors for lineselpos and the play state.
    void setselbars();

private:
    Game& g;
    QtShell& shell;
};

} // namespace tessels
