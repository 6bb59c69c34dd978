// SPDX-License-Identifier: GPL-3.0-or-later
// .non clue files in the game: solved before they are played, written from any puzzle.
#include "files/nonpuzzle.h"

#include <filesystem>

namespace tessels {

namespace {

// `text` cut to the 255 bytes of an information field, not inside a UTF-8 character.
std::string_view infofield(std::string_view text) {
    // Text that fits is kept whole; longer text is cut at 255 bytes or just before, so the result
    // never holds part of a character.
    if (text.size() <= 255) return text;
    // text[n] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx), the
    // cut moves back one byte. Example: a two-byte character at bytes 254 and 255 makes text[255]
    // a continuation byte, so n becomes 254 and both of its bytes are dropped.
    size_t n = 255;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) n--;
    return text.substr(0, n);
}

// Stores the reason only when the caller asked for one, and hands back the outcome so callers can
// return it directly.
NonOutcome refuse(std::string* error, NonOutcome why, const std::string& text) {
    if (error) *error = text;
    return why;
}

// The reason a verdict other than Unique gives the player.
NonOutcome verdictrefusal(const solver::Result& r, const solver::Limits& limits, std::string* error) {
    using solver::Verdict;
    switch (r.verdict) {
    case Verdict::Multiple:
        return refuse(error, NonOutcome::Multiple, "its clues have more than one solution, so the picture cannot be told from them");
    case Verdict::None:
        return refuse(error, NonOutcome::None,
                      "its clues have no solution" + (r.refusal.empty() ? std::string() : " (" + r.refusal + ")"));
    default:
        // Reached for any verdict other than Multiple or None. A set cancel flag wins over running
        // out of time and gives an empty reason.
        if (limits.cancel && limits.cancel->load()) return refuse(error, NonOutcome::Cancelled, "");
        // Milliseconds rounded up to whole seconds: 1500 gives 2, 1000 gives 1, and 0 gives 0,
        // which leaves the time out of the message.
        const int seconds = (limits.maxms + 999) / 1000;
        return refuse(error, NonOutcome::Undecided,
                      "the solver could not decide " +
                          (seconds == 1   ? std::string("within a second ")
                           : seconds > 1 ? "within " + std::to_string(seconds) + " seconds "
                                         : std::string()) +
                          "whether its clues have exactly one solution");
    }
}

} // namespace

NonOutcome readnonpuzzle(const std::string& path, GameStart& s, const solver::Limits& limits, std::string* error) {
    solver::NonPuzzle p;
    std::string why;
    if (!solver::readnonfile(path, p, &why)) return refuse(error, NonOutcome::Unreadable, why);
    const int w = p.clues.width, h = p.clues.height;
    // The size is checked before solving, so a file too large for the grid never reaches the
    // solver.
    if (w > MAXGRID || h > MAXGRID)
        return refuse(error, NonOutcome::TooLarge,
                      "it is " + std::to_string(w) + " x " + std::to_string(h) +
                          " cells, and the game plays puzzles of at most 100 x 100");
    const solver::Result r = solver::solve(p.clues, limits);
    if (r.verdict != solver::Verdict::Unique) return verdictrefusal(r, limits, error);
    // Unique is taken to mean exactly one entry in `solutions`; at() throws rather than reading
    // past an empty vector.
    const std::vector<uint8_t>& solution = r.solutions.at(0);
    // A file without a goal is accepted on its clues alone.
    if (!p.goal.empty() && p.goal != solution)
        return refuse(error, NonOutcome::GoalDiffers,
                      "its clues have one solution, but it differs from the picture (goal) stored in the file");
    // `s` is written only from here on, once every check has passed, so a refused file leaves it
    // as it was.
    s.playing = PLAY_PUZZLE;
    s.gametype = GAME_PUZZLE;
    s.xblocks = w;
    s.yblocks = h;
    // Clearing first leaves every cell outside the w x h area empty.
    cleargrid(s.picture);
    setgrid(s.picture, solution, w, h);
    cleargrid(s.player);
    clearnonoinfo(s);
    // With no title, the file name without folder or extension is used: "/a/b/cat.non" gives
    // "cat".
    s.info.name = infofield(p.title.empty() ? std::filesystem::path(path).stem().string() : p.title);
    s.info.author = infofield(p.author);
    s.info.comment = infofield(p.copyright);
    return NonOutcome::Playable;
}

solver::NonPuzzle nonpuzzleof(const Grid& grid, int width, int height, std::string_view title,
                              std::string_view author) {
    solver::NonPuzzle p;
    // The clues are counted from the goal just built, so they always agree with it.
    p.goal = solverpicture(grid, width, height);
    p.clues = solver::cluesof(p.goal, width, height);
    p.title = title;
    p.author = author;
    return p;
}

std::string nonexport(const Game& g, int width, int height, const Grid& grid) {
    return solver::nontext(nonpuzzleof(grid, width, height, g.info.name.c_str(), g.info.author.c_str()));
}

} // namespace tessels
