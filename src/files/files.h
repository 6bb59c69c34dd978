// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own files: shared line and grid routines, puzzle files, saved
// games, settings, high scores, Minegram best times and Challenge level files.
// Every routine takes the path chosen by its caller; writes go to a temporary
// file renamed over the old one.
//
// Readers that can refuse a file return false and, when `error` is given, put a
// one-line reason there; a refused file changes nothing in the Game.
#pragma once

#include "engine/engine.h"

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tessels {

// --- Lines, numbers and grid sections (lines.cpp) ---

// Reads one line into a 256-byte buffer; returns the bytes stored. End of file reads as an empty line.
int readline(std::FILE* file, char (&buffer)[256]);
// Reads a width x height grid section into `grid` (all other cells 0) and the rest of its line;
// false when the section is short. `tidy`, when given, tells whether that rest was only a line end.
bool loadgrid(std::FILE* file, int width, int height, Grid& grid, bool* tidy = nullptr);
// Writes a width x height grid section and CR LF.
void savegrid(std::FILE* file, int width, int height, const Grid& grid);

// Matches `line` against a scanf-style `pattern` of literal text, blanks (any run of
// white space, also none) and "%i"/"%li" (signed decimal, 0x hexadecimal or leading-0
// octal, wrapping to 32 bits). Stores conversions in order until the first mismatch;
// returns how many were stored.
int scanline(std::string_view line, std::string_view pattern, std::initializer_list<int32_t*> out);

// `dir` + "/" + `name`, or `name` alone when `dir` is empty.
std::string joinpath(std::string_view dir, std::string_view name);
// True for a plain file name: not empty, no "/" or "\", no "..".
bool plainfilename(std::string_view name);
// The start of the name of writefile's temporary files, which end in six letters or digits.
inline constexpr const char* TEMPORARYPREFIX = ".tessels-";
// True for a name writefile gives its temporary files.
bool istemporaryname(std::string_view name);
// Removes the temporary files of writefile in `folder` (not below it) last written
// `seconds` or more ago: those of a write that was killed. Returns how many went.
int removestaletemporaries(const std::string& folder, int seconds = 60);
// Removes the stale temporary files in the game's own folders (basedir, nonodir, Challenge).
void removestaletemporaries(const Game& g);
// Writes a file through a temporary file in the same folder renamed over `path`; `body`
// writes the content. On any failure the old file is left as it was and false returned.
bool writefile(const std::string& path, const std::function<void(std::FILE*)>& body, std::string* error = nullptr);
// Reads the whole file at `path` into `bytes`, refusing anything but a regular file, a read
// error and a file of more than `most` bytes (without reading past that); `bytes` is
// untouched on failure.
bool readwhole(const std::string& path, size_t most, std::string& bytes, std::string* error = nullptr);
// The largest file any reader of the game's own files takes, and the library's Add copies:
// a 100 x 100 puzzle file is about 10 KB, a saved game of that size about 30 KB.
inline constexpr size_t MAXFILEBYTES = 64 << 10;
// Writes `bytes` as the whole file at `path` through writefile.
bool writewhole(const std::string& path, std::string_view bytes, std::string* error = nullptr);
// Copies a file of at most `most` bytes with a checked read and writefile; on failure `to` is as it was.
bool copyfile(const std::string& from, const std::string& to, size_t most, std::string* error = nullptr);
// Longest text line that readline gives back whole with its CR LF (254 bytes would keep the CR).
constexpr size_t MAXTEXTLINE = 253;
// Writes `text` cut to MAXTEXTLINE bytes and CR LF; CR and LF inside become blanks.
void puttextline(std::FILE* file, std::string_view text);

// --- Puzzle files (savepattern.cpp) ---

// The six header lines of a puzzle file.
struct PuzzleHeader {
    std::string name, author, comment;
    int32_t width = 0, height = 0, difficulty = 0, completed = 0;
};

// Writes a puzzle file from the puzzle information and `grid`; nothing when `path` is empty.
bool autosavepattern(Game& g, const std::string& path, int width, int height, const Grid& grid,
                     std::string* error = nullptr);
// Reads a whole puzzle file into the puzzle information, xblocks/yblocks and realblock
// (info.file untouched). Refuses a size outside 1..100 or a short grid section.
bool loadpuzzlefile(Game& g, const std::string& path, std::string* error = nullptr);
// Library Play/Edit: prepares `s` to play puzzle file `name` of nonodir (size, solution,
// information, info.file = `name`); header lines that do not match keep the values of the
// puzzle in play. Refuses a name that is not a plain file name and a file loadpuzzlefile refuses.
bool readlibrarypuzzle(const Game& g, const std::string& name, GameStart& s, std::string* error = nullptr);
// Save Puzzle: writes `grid` at width x height to `path` with the puzzle information; on
// success info.file becomes the file's name when `path` lies in nonodir, else empty (a puzzle
// saved elsewhere has no library file).
bool savepuzzlefile(Game& g, const std::string& path, int width, int height, const Grid& grid,
                    std::string* error = nullptr);
// True when the library file info.file holds exactly the xblocks x yblocks area of `grid`.
bool libraryholds(const Game& g, const Grid& grid);
// True when the puzzle file at `path` reads as a width x height puzzle whose solution is the
// width x height area of `grid`.
bool puzzlefileholds(const std::string& path, int width, int height, const Grid& grid);
// Writes the best time `completed` (ms) into the puzzle file at `path`: only its COMPLETED
// line (the sixth) changes, every other byte stays, and only while the file holds `grid` at
// width x height. False with a reason when it does not or the write fails (the file is then
// as it was).
bool writebesttime(const std::string& path, int width, int height, const Grid& grid, int32_t completed,
                   std::string* error = nullptr);
// Reads a puzzle file for a preview into `h`, with the refusals of loadpuzzlefile; a
// difficulty or COMPLETED line that does not match reads as 5 or 0. `h` is untouched on failure.
bool readpuzzleheader(const std::string& path, PuzzleHeader& h, std::string* error = nullptr);

// --- Saved games (savegame.cpp) ---

// Writes the current game (clock, rules and lives, puzzle or its file name, grids, ticks)
// to `path`; sets gamedir to its folder and drawstate to -1.
bool savegame(Game& g, const std::string& path, std::string* error = nullptr);
// Reads a saved game into `s` (a PLAY_PUZZLE start with its rules, lives, clock, player's
// grid and ticks), with the refusals of loadgame; only `s` changes.
bool readsavedgame(const Game& g, const std::string& path, GameStart& s, std::string* error = nullptr);
// Reads a saved game and starts it as PLAY_PUZZLE through begingame (rules hand-over in
// `rules`, lives and clock as saved). Refuses bad sizes, short sections, clue counts that
// differ from the solution's, rules outside 0..4, lives outside 1..maxlives, player cells
// above 4 and a puzzle file name that is not plain. True, with nothing changed, when the
// player keeps the editor's changed picture (leaveeditor).
bool loadgame(Game& g, const std::string& path, std::string* error = nullptr);
// Writes the clue-tick section of the width x height puzzle from vclues and hclues.
void savecluesel(const Game& g, std::FILE* file, int width, int height);
// Reads a clue-tick section into the ticks of `vpanel`/`hpanel`, whose counts must already
// be those of the solution; false (with a reason) when a count differs or bytes are missing.
bool loadcluesel(std::FILE* file, int width, int height, CLUEPANEL& vpanel, CLUEPANEL& hpanel,
                 std::string* error = nullptr);

// --- Settings (savesettings.cpp) ---

// The CHECK 3 value over the Challenge progress r and p (974 for 0, 0).
int32_t challengecheck(int32_t r, int32_t p);
// Reads the settings file; 1 when read, 0 when it cannot be opened. Values are clamped.
int loadsettings(Game& g, const std::string& path);
int loadsettings(Game& g); // basedir/WTessels.ini
// Writes the 32 lines of the settings file and the named lines of later options.
bool savesettings(const Game& g, const std::string& path, std::string* error = nullptr);
bool savesettings(const Game& g); // basedir/WTessels.ini

// --- High scores and Minegram best times (hiscores.cpp) ---

// Reads a version 1 or version 0 high-score file; 1 when read, 0 when it cannot be opened.
int loadhiscores(HISCORE (&table)[20], const std::string& path);
// Writes the version 1 high-score file.
bool savehiscores(const HISCORE (&table)[20], const std::string& path, std::string* error = nullptr);
// Sets the default high-score table (20 x "None", score 0).
void defaulthiscores(HISCORE (&table)[20]);
// Loads basedir/hiscores.dat and basedir/mgtimes.dat, or their defaults.
void inithiscores(Game& g);
// Reads the Minegram best times; false when the file cannot be opened.
bool loadnonohiscores(NONOHISCORE (&table)[3], const std::string& path);
// Writes the Minegram best times.
bool savenonohiscores(const NONOHISCORE (&table)[3], const std::string& path, std::string* error = nullptr);
// The default best time of one level ("Anonymous", 599 seconds).
void defaultnonohiscore(NONOHISCORE& rec);
// Paths of the record files in basedir.
std::string hiscorespath(const Game& g);
std::string nonohiscorespath(const Game& g);
std::string settingspath(const Game& g);

// --- Challenge tables and level files (levels.cpp) ---

// A Random Challenge record; the time is given in seconds and stored in milliseconds.
RLEVEL setrlevel(const char* name, int width, int height, int black, int type, int seconds,
                 const char* description);
// The check value of Picture Challenge stage index `stage` (0-based); 0 for a size outside 1..100.
int32_t levelcheck(int stage, const char* title, uint32_t timems, int32_t width, int32_t height);
enum class LevelStatus { Missing, Invalid, Valid };
// The longest time limit of a level file, in seconds (its milliseconds fit 32 bits).
inline constexpr int32_t MAXLEVELSECONDS = 4294967;
// The one rule for a playable Picture Challenge record: a size in 1..100 and a time limit of
// 1 to MAXLEVELSECONDS seconds. Every Valid record of readlevelfile passes it.
bool plevelvalid(const PLEVEL& rec);
// Reads level file `path` of stage index `stage` (0-based) into `rec` (and its solution into
// `grid` when given). Missing: `rec` untouched. Invalid (check value, size 0 or outside 1..100,
// time limit outside 1..MAXLEVELSECONDS, short grid, data after the grid): name "INVALID", time, width and height 0. `error` gets the reason.
LevelStatus readlevelfile(const std::string& path, int stage, PLEVEL& rec, Grid* grid = nullptr,
                          std::string* error = nullptr);
// Writes a level file of stage index `stage` with its correct CHECK line.
bool writelevelfile(const std::string& path, int stage, const std::string& title, int32_t seconds,
                    const std::string& description, int width, int height, const Grid& grid,
                    std::string* error = nullptr);
// basedir/Challenge/Puzzle<stage+1>.nch
std::string levelpath(const Game& g, int stage);
// Fills rlevel with the 16 Random Challenge stages and reads the 16 level files into plevel.
void initchallenge(Game& g);

// --- Colours (colours.cpp) ---

// The default block picture, relative to the program directory.
inline constexpr const char* DEFAULTBLOCKPIC = "Blocks/BlueSphere.gif";
// Sets the colour and block appearance defaults.
void initcolours(Game& g);

} // namespace tessels
