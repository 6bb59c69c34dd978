// SPDX-License-Identifier: GPL-3.0-or-later
// The score of a random puzzle and the high-score table insertion.
#include "engine/engine.h"

#include <cmath>

namespace tessels {

// The black-share factor: a piecewise-linear hump peaking at 100 between 20 and 30 %.
static float blackfactor(float b) {
    // The pieces meet at each boundary: 40 at 10 %, 100 from 20 to 30 %, 60 at 40, 30 at 60, 10 at
    // 80 and 0 at 100.
    if (b <= 10) return 4 * b;
    if (b <= 20) return 6 * b - 20;
    if (b <= 30) return 100;
    if (b <= 40) return 220 - 4 * b;
    if (b <= 60) return 120 - 3 * b / 2;
    if (b <= 80) return 90 - b;
    return 50 - b / 2;
}

int score(int width, int height, int black, int type, int rules) {
    // The exponent depends on the puzzle type: 1.0 for type 0, 0.85 for types 2 and 5, 0.75 for
    // type 4, and 0.65 for any other.
    double e = 0.65;
    if (type == 0) e = 1.0;
    else if (type == 2 || type == 5) e = 0.85;
    else if (type == 4) e = 0.75;
    float s = static_cast<float>(std::pow(static_cast<double>(static_cast<float>(width * height)), e));
    // Rules 1 and 4 give 1.5 times the score, and rules 2 and 3 double and triple it; any other
    // value leaves it unchanged.
    switch (rules) {
    case 1: s = s * 1.5f; break;
    case 2: s = s * 2.0f; break;
    case 3: s = s * 3.0f; break;
    case 4: s = s * 1.5f; break;
    default: break;
    }
    s = s * blackfactor(static_cast<float>(black));
    // Example: 10 x 10, type 0, rules 0 and 25 % black give 100 x 100 = 10000, so the score is
    // 100; the float is truncated before the integer division.
    return static_cast<int>(s) / 100;
}

int inserthiscore(HISCORE (&table)[20], const std::string& name, int sc, int black, int width, int height,
                  int pattern, int rules, uint32_t time) {
    int i = 0;
    while (i < 20 && !(table[i].score < sc || (table[i].score == sc && table[i].time > time))) i++;
    if (i == 20) return -1;
    for (int j = 19; j > i; j--) table[j] = table[j - 1];
    HISCORE& e = table[i];
    // Cleared first so that nothing of the entry it overwrites remains.
    e = HISCORE{};
    e.name = name;
    e.score = sc;
    e.width = width;
    e.height = height;
    e.black = black;
    e.pattern = pattern;
    e.rules = rules;
    e.time = time;
    return i;
}

// A negative playedblack means none was recorded, so the black-share setting is used instead.
int playedblackpct(const Game& g) { return g.playedblack >= 0 ? g.playedblack : g.settings.blackpct; }

int playedscore(const Game& g) { return score(g.xblocks, g.yblocks, playedblackpct(g), g.settings.randomtype, g.settings.rdiff); }

static bool minegramlevel(const Game& g) { return g.minesweeper >= 1 && g.minesweeper <= 3; }

std::string forfeitquestion(const Game& g, Forfeit what) {
    // An empty question means no score is at stake: the game is not random play, or a hint or
    // printed solution has already given the score up.
    if (g.playing != PLAY_RANDOM || g.hintused || g.solutionprinted) return "";
    // Whole sentences, so that a translation needs no English word order.
    if (what == Forfeit::Hint)
        return translated(g, minegramlevel(g) ? TR_NOOP("Game", "Taking a hint gives up the best time for this game. Continue?")
                                              : TR_NOOP("Game", "Taking a hint gives up the score for this game. Continue?"));
    return translated(g, minegramlevel(g)
                             ? TR_NOOP("Game", "Printing the solution gives up the best time for this game. Continue?")
                             : TR_NOOP("Game", "Printing the solution gives up the score for this game. Continue?"));
}

bool mayforfeit(Game& g, Forfeit what) {
    const std::string question = forfeitquestion(g, what);
    if (question.empty()) return true;
    const char* caption = what == Forfeit::Hint ? TR_NOOP("Game", "Hint") : TR_NOOP("Game", "Print Puzzle");
    // Only OK lets the hint or the print go ahead.
    return g.shell->ask(question, translated(g, caption), Buttons::OKCancel) == Answer::OK;
}

void solutionprinted(Game& g) {
    // Random play turns into puzzle play, which forfeitquestion no longer asks about.
    if (g.playing != PLAY_RANDOM) return;
    g.playing = PLAY_PUZZLE;
    g.solutionprinted = 1;
}

} // namespace tessels
