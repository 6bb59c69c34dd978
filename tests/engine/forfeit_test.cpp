// SPDX-License-Identifier: GPL-3.0-or-later
// Giving up the score of a random game: a hint or a printed solution asks first (once a
// game), and the game then ends saying why it has no score.
#include "play.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tessels;

namespace {

const std::vector<std::string> FULL(10, "##########"); // scores 30 at the default settings

// Takes the step that gives up the score: a hint, or the solution printed.
void forfeit(Play& p, Forfeit what) {
    if (what == Forfeit::Hint) {
        hint(p.g);
    } else if (mayforfeit(p.g, what)) {
        solutionprinted(p.g);
    }
}

TEST(Forfeit, AskedOnceAndCancelKeepsTheScore) {
    struct Case {
        Forfeit what;
        Answer answer;
        const char* question;
        const char* scoreline;
    };
    const Case cases[] = {
        {Forfeit::Hint, Answer::OK, "ask Hint: Taking a hint gives up the score for this game. Continue?",
         "No score: you used a hint.\n\n"},
        {Forfeit::Hint, Answer::Cancel, "ask Hint: Taking a hint gives up the score for this game. Continue?",
         "You scored 30 points!\n\n"},
        {Forfeit::PrintSolution, Answer::OK,
         "ask Print Puzzle: Printing the solution gives up the score for this game. Continue?",
         "No score: the solution was printed.\n\n"},
        {Forfeit::PrintSolution, Answer::Cancel,
         "ask Print Puzzle: Printing the solution gives up the score for this game. Continue?",
         "You scored 30 points!\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(c.answer == Answer::OK ? " OK" : " Cancel"));
        Play p;
        p.sh.tick = 1000;
        p.start(FULL, PLAY_RANDOM);
        p.sh.log.clear();
        p.sh.answers = {c.answer};
        forfeit(p, c.what);
        EXPECT_EQ(p.sh.count(c.question), 1);
        const bool gaveup = c.answer == Answer::OK;
        EXPECT_EQ(p.g.hintused != 0, gaveup && c.what == Forfeit::Hint);
        EXPECT_EQ(p.g.solutionprinted != 0, gaveup && c.what == Forfeit::PrintSolution);
        EXPECT_EQ(p.g.playing, gaveup && c.what == Forfeit::PrintSolution ? PLAY_PUZZLE : PLAY_RANDOM);
        // The second time in the game: asked again only while the score is still there.
        p.sh.log.clear();
        p.sh.answers = {Answer::Cancel, Answer::Cancel};
        EXPECT_EQ(mayforfeit(p.g, Forfeit::Hint), gaveup);
        EXPECT_EQ(mayforfeit(p.g, Forfeit::PrintSolution), gaveup);
        const bool asked = std::any_of(p.sh.log.begin(), p.sh.log.end(),
                                       [](const std::string& e) { return e.rfind("ask ", 0) == 0; });
        EXPECT_EQ(asked, !gaveup);
        // The end says why there is no score, or pays it.
        p.fillsolution();
        p.sh.tick = 61000;
        checktimer(p.g);
        ASSERT_EQ(checkpattern(p.g), 1);
        ASSERT_EQ(p.sh.congrats.size(), 1u);
        EXPECT_EQ(p.sh.congrats[0].scoreLine, c.scoreline);
        EXPECT_EQ(p.g.records.hiscore[0].score, gaveup ? 0 : 30);
    }
}

// Nothing is at stake outside a random game, nor in the next game: no question.
TEST(Forfeit, NoQuestionWithoutAScoreAtStake) {
    for (int playing : {PLAY_PUZZLE, PLAY_EDITOR, PLAY_RCHALLENGE}) {
        SCOPED_TRACE(playing);
        Play p;
        p.start(FULL, playing);
        EXPECT_EQ(forfeitquestion(p.g, Forfeit::Hint), "");
        EXPECT_EQ(forfeitquestion(p.g, Forfeit::PrintSolution), "");
    }
    Play p;
    p.start(FULL, PLAY_RANDOM);
    solutionprinted(p.g);
    startgame(p.g); // a new game has its score again (a random one)
    p.g.playing = PLAY_RANDOM;
    EXPECT_NE(forfeitquestion(p.g, Forfeit::PrintSolution), "");
    // A Minegram level has a best time at stake.
    Play m;
    m.start(FULL, PLAY_RANDOM, 1);
    EXPECT_EQ(forfeitquestion(m.g, Forfeit::PrintSolution),
              "Printing the solution gives up the best time for this game. Continue?");
}

} // namespace
