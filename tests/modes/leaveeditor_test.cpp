// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the editor: every way of starting a game, and Exit, asks to save a changed
// picture first. One table: each start x {a game in play, the editor unchanged, the
// editor changed} x {Save, a save not made, Discard, Cancel}, checked by what was asked,
// whether the start happened, the game afterwards and the files in the folder.
#include "engine/commands.h"
#include "engine/engine.h"
#include "files/filetest.h"
#include "files/files.h"
#include "making/making.h"
#include "modes/modegame.h"
#include "modes/modes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tessels {
namespace {

const std::string QUESTION = "ask Puzzle Editor: Save the changes to this puzzle?";

// Save Puzzle as the window layer runs it, into a file the test names; `saves` false is a
// save the player cancelled in its file dialog.
struct SavingShell : FakeShell {
    std::string path;
    bool saves = true;
    bool savePuzzle() override {
        log.push_back("savePuzzle");
        if (!saves) return false;
        if (!savepuzzlefile(*game, path, game->xblocks, game->yblocks, game->block)) return false;
        markeditorsaved(*game);
        return true;
    }
};

struct World {
    std::unique_ptr<Game> game = makegame();
    Game& g = *game;
    SavingShell sh;
    TempDir dir;
    World() {
        g.shell = &sh;
        sh.game = &g;
        sh.path = dir.file("drawing.tsl");
        g.settings.nonodir = dir.path.c_str();
        g.settings.basedir = dir.path.c_str();
        // A library puzzle and a saved game to start from.
        setgrid(g, g.realblock, {"##.", ".#.", "#.#"});
        g.xblocks = g.yblocks = 3;
        g.info.name = "Library";
        EXPECT_TRUE(savepuzzlefile(g, dir.file("lib.tsl"), 3, 3, g.realblock));
        g.info.file = "lib.tsl";
        g.playing = PLAY_PUZZLE;
        cleargrid(g.block);
        initclues(g, g.realblock, g.vclues, g.hclues, true);
        EXPECT_TRUE(savegame(g, dir.file("game.sav")));
        g.playing = PLAY_NONE;
        g.records.rlevel[0].name = "Stage";
        g.records.rlevel[0].width = g.records.rlevel[0].height = 5;
        g.records.rlevel[0].black = 50;
        g.records.rlevel[0].time = 60000;
    }
};

enum class Before { Game, EditorClean, EditorChanged };
enum class Reply { Save, SaveNotMade, Discard, Cancel };

void arrange(World& w, Before before) {
    if (before == Before::Game) {
        ASSERT_TRUE(startrandom(w.g, 4, 4, 7));
    } else {
        editnew(w.g);
        ASSERT_EQ(w.g.playing, PLAY_EDITOR);
        if (before == Before::EditorChanged) w.g.block[1][1] = CELL_BLACK;
    }
    w.sh.log.clear();
}

struct Start {
    const char* name;
    int playing;                   // the state the start leads to
    std::function<void(World&)> run;
};

std::vector<Start> starts() {
    auto library = [](World& w, bool edit) {
        auto s = std::make_unique<GameStart>();
        ASSERT_TRUE(readlibrarypuzzle(w.g, "lib.tsl", *s));
        if (edit) {
            editorstart(*s);
            if (confirmedit(w.g)) begingame(w.g, *s);
        } else {
            begingame(w.g, *s);
        }
    };
    Grid picture = {};
    picture[0][0] = CELL_BLACK;
    return {
        {"New Random Puzzle", PLAY_RANDOM, [](World& w) { startrandom(w.g, 5, 5, 11); }},
        {"Library Play", PLAY_PUZZLE, [library](World& w) { library(w, false); }},
        {"Library Edit", PLAY_EDITOR, [library](World& w) { library(w, true); }},
        {"Load Game", PLAY_PUZZLE, [](World& w) { EXPECT_TRUE(loadgame(w.g, w.dir.file("game.sav"))); }},
        {"Minegram F6", PLAY_RANDOM, [](World& w) { startnono(w.g, 1, 5); }},
        {"Challenge Play", PLAY_RCHALLENGE, [](World& w) { startchallenge(w.g, 0, 9); }},
        {"Image Play", PLAY_PUZZLE, [picture](World& w) { startimage(w.g, picture, 2, 2); }},
        {"Image Edit", PLAY_EDITOR, [picture](World& w) { editimage(w.g, picture, 2, 2); }},
        {"Edit New Grid", PLAY_EDITOR, [](World& w) {
             w.sh.answers.push_front(Answer::OK); // its own question ("erase the current grid") comes first
             editnew(w.g);
         }},
    };
}

TEST(LeaveEditor, EveryStartAsksOnlyForAChangedPictureAndCancelKeepsEverything) {
    for (const Start& start : starts())
        for (Before before : {Before::Game, Before::EditorClean, Before::EditorChanged})
            for (Reply reply : {Reply::Save, Reply::SaveNotMade, Reply::Discard, Reply::Cancel}) {
                SCOPED_TRACE(std::string(start.name) + " before " + std::to_string(int(before)) + " reply " +
                             std::to_string(int(reply)));
                World w;
                arrange(w, before);
                const std::string state = gamestate(w.g);
                const auto files = listfolder(w.dir.path);
                const std::string library = readbytes(w.dir.file("lib.tsl"));
                w.sh.saves = reply != Reply::SaveNotMade;
                w.sh.answers.push_back(reply == Reply::Cancel    ? Answer::Cancel
                                       : reply == Reply::Discard ? Answer::Discard
                                                                 : Answer::Save);
                start.run(w);

                const bool asked = before == Before::EditorChanged;
                EXPECT_EQ(w.sh.saw(QUESTION), asked);
                const bool goes = !asked || reply == Reply::Save || reply == Reply::Discard;
                EXPECT_EQ(w.sh.saw("savePuzzle"), asked && (reply == Reply::Save || reply == Reply::SaveNotMade));
                if (goes) {
                    EXPECT_EQ(w.g.playing, start.playing);
                    EXPECT_FALSE(editorchanged(w.g)) << "a new editor start is its own saved state";
                } else {
                    EXPECT_EQ(gamestate(w.g), state) << "the editor and its picture stay as they were";
                    EXPECT_TRUE(editorchanged(w.g));
                }
                // Only a Save writes, and only the file it names; the library file never changes.
                EXPECT_EQ(readbytes(w.dir.file("lib.tsl")), library);
                const bool wrote = asked && reply == Reply::Save;
                EXPECT_EQ(std::filesystem::exists(w.sh.path), wrote);
                if (wrote) {
                    auto s = std::make_unique<GameStart>();
                    ASSERT_TRUE(readlibrarypuzzle(w.g, "drawing.tsl", *s));
                    EXPECT_EQ(s->picture[1][1], CELL_BLACK) << "the drawing as it was when saved";
                } else {
                    EXPECT_EQ(listfolder(w.dir.path), files);
                }
            }
}

TEST(LeaveEditor, ExitAndPlayPuzzle) {
    World w;
    arrange(w, Before::EditorChanged);
    // Exit asks the same question; Cancel keeps the program running on the drawing.
    w.sh.answers = {Answer::Cancel};
    EXPECT_FALSE(leaveeditor(w.g));
    EXPECT_TRUE(w.sh.saw(QUESTION));
    w.sh.answers = {Answer::Discard};
    EXPECT_TRUE(leaveeditor(w.g));

    // Undoing back to the saved picture leaves nothing to save.
    w.g.block[1][1] = 0;
    w.sh.log.clear();
    EXPECT_TRUE(leaveeditor(w.g));
    EXPECT_FALSE(w.sh.saw(QUESTION));

    // Play Puzzle takes the drawing on into the game: nothing is lost, nothing asked.
    w.g.block[2][2] = CELL_BLACK;
    startedited(w.g, false);
    EXPECT_FALSE(w.sh.saw(QUESTION));
    EXPECT_EQ(w.g.playing, PLAY_PUZZLE);
    EXPECT_EQ(w.g.realblock[2][2], CELL_BLACK);
}

} // namespace
} // namespace tessels
