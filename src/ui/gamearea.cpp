// Placeholder: the game windows come with the play screen.
#include "ui/gamearea.h"

namespace tessels {

GameArea::GameArea(Game& game, QtShell& sh, QWidget* parent) : QWidget(parent), g(game), shell(sh) {}
void GameArea::repaintCell(int, int) {}
void GameArea::repaintGrid() {}
void GameArea::repaintClueStripe(bool, int, int, bool) {}
void GameArea::repaintClueDisplays() {}
void GameArea::refit(bool) {}
void GameArea::autosizegrid() {}
void GameArea::setselbars() {}

} // namespace tessels
