/*
 * Checks that the fake shell replays queued answers, answers Yes once the queue is empty, and logs
 * each question.
 */
#include "support/fakeshell.h"
#include "support/fixtures.h"
#include <gtest/gtest.h>
TEST(FakeShell, RecordsAndAnswers) {
    tessels::FakeShell s;
    s.answers.push_back(tessels::Answer::No);
    EXPECT_EQ(s.ask("q", "c", tessels::Buttons::YesNo), tessels::Answer::No);
    EXPECT_EQ(s.ask("q", "c", tessels::Buttons::YesNo), tessels::Answer::Yes);
    EXPECT_EQ(s.count("ask c: q"), 2);
}
