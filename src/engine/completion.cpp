// SPDX-License-Identifier: GPL-3.0-or-later
// The completion check and the end of a solved game: records, congratulation
// texts, Challenge progress and the track completion dialogs.
#include "engine/engine.h"

#include <cstdio>

namespace tessels {

// Each field is at least two digits (%.2u), and the hours are not wrapped. For example, 62000 ms
// gives 00:01:02, and 360000000 ms (100 hours) gives 100:00:00.
std::string formattime(uint32_t ms) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2u:%.2u:%.2u", ms / 3600000, (ms / 60000) % 60, (ms / 1000) % 60);
    return buf;
}

// The printf pattern of a rank's ordinal.
static const char* ordinalpattern(int rank) {
    // Only ranks 1, 2 and 3 have their own suffix, and every other rank takes the "th" pattern, so
    // 11 gives "11th" and 21 gives "21th".
    switch (rank) {
    case 1: return TR_NOOP("Game", "%ist");
    case 2: return TR_NOOP("Game", "%ind");
    case 3: return TR_NOOP("Game", "%ird");
    default: return TR_NOOP("Game", "%ith");
    }
}

// Fills in the pattern as it stands, without passing it through translated; endrandom translates
// the pattern itself before filling it.
std::string ordinal(int rank) { return formattext(ordinalpattern(rank), rank); }

// "Completed in a time of 00:01:02."
static std::string completedline(const Game& g, uint32_t elapsed) {
    return formattext(translated(g, TR_NOOP("Game", "Completed in a time of %s.")), formattime(elapsed).c_str());
}

// True when the clues of a line with black cells `m`, derived into its comparison
// panel line `chk`, equal the puzzle's line `puz`.
static bool linematches(LineMask m, CLUELINE& chk, const CLUELINE& puz) {
    // Overwrites chk with the clues derived from m, so the comparison panel line is updated even
    // when the match fails.
    cluesfrommask(m, chk);
    // A different number of runs settles it before any numbers are read. Only each clue's num is
    // compared, so other clue fields such as ticks play no part.
    if (chk.count != puz.count) return false;
    for (int i = 0; i < puz.count; i++)
        if (chk.clue[i].num != puz.clue[i].num) return false;
    return true;
}

// True when no cell is empty and the black runs of every line match the puzzle's
// clues. Lines are derived as they are compared and the check stops at the first
// difference, so every line compared has its comparison clues up to date.
static bool solved(Game& g) {
    // A grid with any empty cell counts as unsolved, even if its black runs already match.
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++)
            if (g.block[x][y] == CELL_EMPTY) return false;
    // Columns are checked before rows, so an early mismatch in a column leaves every row's
    // comparison clues as they were.
    for (int x = 0; x < g.xblocks; x++)
        if (!linematches(columnmask(g, g.block, x), g.vclueschk.line[x], g.vclues.line[x])) return false;
    // All row masks are built in one rowmasks call, before any row is compared.
    LineMask rows[MAXGRID];
    rowmasks(g, g.block, rows);
    for (int y = 0; y < g.yblocks; y++)
        if (!linematches(rows[y], g.hclueschk.line[y], g.hclues.line[y])) return false;
    return true;
}

// A random game in which a hint was shown or whose solution was printed: congratulations
// without a score, saying why.
static void endhelped(Game& g, uint32_t elapsed, const char* why) {
    Congratulations c;
    c.layout = CongratsLayout::Full;
    c.highScoresButton = true;
    c.timeLine = completedline(g, elapsed);
    // The two newlines give the reason the same trailing spacing as the score lines in endrandom.
    c.scoreLine = translated(g, why) + "\n\n";
    c.resultText = translated(g, TR_NOOP("Game", "Congratulations!"));
    g.shell->showCongratulations(c);
}

static void endrandom(Game& g, uint32_t elapsed) {
    // Once a hint was shown, the game gets no score and makes no high score entry.
    if (g.hintused) {
        endhelped(g, elapsed, TR_NOOP("Game", "No score: you used a hint."));
        return;
    }
    int s = playedscore(g);
    // The score of the 20th and lowest entry; a score must beat it strictly to enter the table.
    int last = g.records.hiscore[19].score;
    if (s > last) {
        // The name asked for becomes the default the next time, because it is kept in
        // records.lastname.
        g.records.lastname = g.shell->askName(g.records.lastname.str());
        // inserthiscore returns a 0-based rank or -1, and endrandom keeps it in g.highscore.
        // checkpattern resets g.highscore to -1 beforehand, so it is 0 or more only after an
        // insertion here.
        g.highscore = inserthiscore(g.records.hiscore, g.records.lastname.str(), s, playedblackpct(g), g.xblocks, g.yblocks,
                                    g.settings.randomtype, g.settings.rdiff, elapsed);
        // The high score table is saved only when an insertion was attempted.
        g.shell->save(Record::Hiscores);
    }
    Congratulations c;
    c.layout = CongratsLayout::Full;
    c.highScoresButton = true;
    c.timeLine = completedline(g, elapsed);
    c.scoreLine = s == 0   ? translated(g, TR_NOOP("Game", "You scored 0 points!\n\n"))
                  : s == 1 ? translated(g, TR_NOOP("Game", "You scored 1 point!\n\n"))
                           : formattext(translated(g, TR_NOOP("Game", "You scored %i points!\n\n")), s);
    if (g.highscore >= 0) {
        // Ranks shown to the player are 1-based: rank index 0 becomes "1st".
        std::string r = formattext(translated(g, ordinalpattern(g.highscore + 1)), g.highscore + 1);
        c.resultText = formattext(s == 1 ? translated(g, TR_NOOP("Game", "That puts you in %s position in the high score table."))
                                         : translated(g, TR_NOOP("Game", "That puts you in %s position in the high score table!")),
                                  r.c_str());
    } else if (s == 0) {
        c.resultText = translated(g, TR_NOOP("Game", "Congratulations!"));
    } else if (last != 0) {
        // Names one point more than the lowest entry. For example, when the lowest entry is 37,
        // the text says 38 points were needed.
        c.resultText = formattext(translated(g, TR_NOOP("Game", "Unfortunately, you needed %i points to get onto the high score table.")), last + 1);
    } else {
        // Reached when the lowest entry is 0 and the score neither entered the table nor was 0.
        c.resultText = translated(g, TR_NOOP("Game", "Unfortunately, you needed 1 point to get onto the high score table."));
    }
    g.shell->showCongratulations(c);
}

static void endminegram(Game& g, uint32_t elapsed) {
    static const char* const names[] = {TR_NOOP("Game", "Beginner"), TR_NOOP("Game", "Intermediate"),
                                        TR_NOOP("Game", "Expert")};
    // checkpattern calls this only for minesweeper levels 1 to 3, so the index is 0 to 2 and also
    // picks the level's name.
    NONOHISCORE& best = g.records.nonohiscore[g.minesweeper - 1];
    // Best times are kept in whole seconds, so 61999 ms counts as 61.
    uint32_t t = elapsed / 1000;
    // A tie with the stored best time is not a new record. The comparison is made in int64_t so
    // that the unsigned seconds meet the stored signed time without wrapping.
    if (int64_t(t) >= best.time) {
        Congratulations c;
        c.layout = CongratsLayout::Short;
        c.highScoresButton = true;
        c.minegram = true;
        c.timeLine = formattext(translated(g, TR_NOOP("Game", "Minegram %s completed in a time of %s.")),
                                translated(g, names[g.minesweeper - 1]).c_str(), formattime(elapsed).c_str());
        g.shell->showCongratulations(c);
        return;
    }
    // A new best time shows the Best Times window in place of a congratulations dialog.
    g.records.lastname = g.shell->askName(g.records.lastname.str());
    best.name = g.records.lastname.str();
    best.time = int32_t(t);
    g.shell->openWindow(Window::BestTimes);
}

std::string shownname(const std::string& title, const std::string& file) {
    if (!title.empty()) return title;
    // Cuts the file down to what follows its last '/', so "pics/cat.non" is shown as "cat.non". A
    // name with no slash is returned whole.
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

static void endpuzzle(Game& g, uint32_t elapsed) {
    // A completed value of 0 means the puzzle was never completed. Otherwise it holds the best
    // time in ms, and only a strictly shorter time beats it.
    bool best = g.info.completed == 0 || int64_t(elapsed) < g.info.completed;
    Congratulations c;
    c.layout = CongratsLayout::Plain;
    if (!g.info.file.empty()) {
        c.timeLine = formattext(translated(g, TR_NOOP("Game", "%s completed in a time of %s.")),
                                shownname(g.info.name.str(), g.info.file.str()).c_str(), formattime(elapsed).c_str());
        // The new best time text appears only for a puzzle with a library file.
        if (best) c.resultText = translated(g, TR_NOOP("Game", "That's a new best time for this puzzle!"));
    } else {
        c.timeLine = completedline(g, elapsed);
    }
    // The dialog is shown before the record changes.
    g.shell->showCongratulations(c);
    if (!best) return;
    // The best time is kept in info even without a file, but it is written out only when
    // puzzlepath names a library file.
    g.info.completed = int32_t(elapsed);
    if (!puzzlepath(g).empty()) g.shell->save(Record::PuzzleBestTime);
}

std::string puzzlepath(const Game& g) {
    // A puzzle without a file has no path. Otherwise the file is taken as relative to nonodir.
    return g.info.file.empty() ? std::string() : g.settings.nonodir.str() + "/" + g.info.file.str();
}

static Completion trackcompletion(const Game& g, bool random) {
    Completion c;
    c.title = translated(g, TR_NOOP("Game", "Woo Hoo"));
    if (random) {
        c.heading = translated(g, TR_NOOP("Game", "RANDOM CHALLENGE COMPLETE!"));
        c.text = translated(g, TR_NOOP("Game", "Nicely done! You are truly a Tesseltic Master!"));
        // Each track has 16 stages (0 to 15), so a count below 16 means the other track is
        // unfinished.
        if (g.records.pchallenge < 16) c.text += translated(g, TR_NOOP("Game", "\n\nNow you just have to complete the Picture Challenge..."));
    } else {
        c.heading = translated(g, TR_NOOP("Game", "PICTURE CHALLENGE COMPLETE!"));
        c.text = translated(g, TR_NOOP("Game", "Great work! You've earned your place among the ranks of the Tesseltically Superior!"));
        if (g.records.rchallenge < 16) c.text += translated(g, TR_NOOP("Game", "\n\nNow you just have to complete the Random Challenge..."));
    }
    return c;
}

static Completion grandcompletion(const Game& g) {
    Completion c;
    c.title = translated(g, TR_NOOP("Game", "Woo Hoo Hoo!"));
    c.heading = translated(g, TR_NOOP("Game", "SUCCESS!"));
    c.text = translated(g, TR_NOOP("Game", "Wow! You've done it! I hereby crown you the Supreme High Overlord of Tessels, which makes you almost "
             "as important as the author of this program! May you live happily ever after in the light of eternal "
             "glory, usher in a new era of world peace, and bring joy to humankind by accidentally inventing a "
             "completely new type of biscuit!"));
    // grand marks the dialog shown when both tracks are done.
    c.grand = true;
    return c;
}

// Name of stage i of a track; empty outside the table.
static std::string stagename(const Game& g, bool random, int i) {
    // Level + 1 can reach 16 after the last stage, and an empty name is returned for it.
    if (i < 0 || i > 15) return "";
    return random ? g.records.rlevel[i].name.str() : g.records.plevel[i].name.str();
}

static void endchallengestage(Game& g) {
    bool random = g.playing == PLAY_RCHALLENGE;
    // progress is the count of stages of this track the player has cleared; completing stage L
    // raises it to at least L + 1.
    int32_t& progress = random ? g.records.rchallenge : g.records.pchallenge;
    int32_t& other = random ? g.records.pchallenge : g.records.rchallenge;
    Congratulations c;
    c.layout = CongratsLayout::Plain;
    c.timeLine = formattext(translated(g, TR_NOOP("Game", "%s completed with %s remaining!")), stagename(g, random, g.level).c_str(),
                            formattime(g.starttime - g.timer).c_str());
    // The next stage is announced only when it was not already open and a next stage exists.
    if (g.level + 1 > progress && g.level < 15)
        c.resultText = formattext(translated(g, TR_NOOP("Game", "Now you can play %s!")), stagename(g, random, g.level + 1).c_str());
    g.shell->showCongratulations(c);
    // For example, with progress 3, clearing stage 3 sets it to 4, while replaying stage 1 leaves
    // it at 3.
    if (g.level + 1 > progress) progress = g.level + 1;
    // The settings are saved after every stage, even when progress did not change.
    g.shell->save(Record::Settings);
    if (g.level == 15) {
        g.shell->showCompletion(trackcompletion(g, random));
        // The grand completion follows the track completion only when the other track's count is
        // also 16.
        if (other == 16) g.shell->showCompletion(grandcompletion(g));
    }
}

int checkpattern(Game& g) {
    // The editor's grid is never checked. For any other state, every path past this line returns 1
    // and ends the game.
    if (g.playing == PLAY_EDITOR || !solved(g)) return 0;
    // The clock is destroyed first, so the timer stops before elapsed is read.
    destroyclock(g);
    // Under arcade rules the clock counts down. Resetting starttime to realstart makes elapsed the
    // time since the game really began.
    if (g.crules == RULES_ARCADE && (g.playing == PLAY_RANDOM || g.playing == PLAY_PUZZLE)) g.starttime = g.realstart;
    // Cleared so that endrandom sees a rank only when it inserted a high score in this call.
    g.highscore = -1;
    uint32_t elapsed = g.timer - g.starttime;
    switch (g.playing) {
    case PLAY_RANDOM:
        if (g.minesweeper >= 1 && g.minesweeper <= 3) endminegram(g, elapsed);
        else endrandom(g, elapsed);
        g.playing = PLAY_NONE;
        break;
    case PLAY_PUZZLE:
        // Printing the solution ends a Minegram level without a best time and any other puzzle
        // without a score.
        if (g.solutionprinted)
            endhelped(g, elapsed, g.minesweeper >= 1 && g.minesweeper <= 3
                                     ? TR_NOOP("Game", "No best time: the solution was printed.")
                                     : TR_NOOP("Game", "No score: the solution was printed."));
        else
            endpuzzle(g, elapsed);
        g.playing = PLAY_NONE;
        break;
    case PLAY_RCHALLENGE:
    case PLAY_PCHALLENGE:
        endchallengestage(g);
        g.playing = PLAY_NONE;
        // The Challenge command is posted rather than run here, so it runs after this end of stage
        // is finished.
        g.shell->postCommand(Command::Challenge);
        break;
    default: break;
    }
    highlightclues(g, -1, -1);
    // Emptying the undo history leaves nothing to undo or redo in the ended game.
    g.undoindex = g.undostart = g.redoend = 0;
    g.shell->changed(CHANGE_COMMANDS);
    return 1;
}

} // namespace tessels
