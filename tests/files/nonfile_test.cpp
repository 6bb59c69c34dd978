// SPDX-License-Identifier: GPL-3.0-or-later
// The .non reader and writer, and the corpus of real puzzles when it is there.
#include "files/nonfile.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tessels::solver {
namespace {

const char* const demo =
    "catalogue \"webpbn.com #1\"\n"
    "title \"Demo &amp; &quot;Dancer&quot;\"\n"
    "by \"Jan\"\n"
    "copyright \"&copy; 2004\"\n"
    "license CC-BY-3.0\n"
    "width 5\n"
    "height 10\n"
    "\n"
    "rows\n2\n2,1\n1,1\n3\n1,1\n1,1\n2\n1,1\n1,2\n2\n"
    "\n"
    "columns\n2,1\n2,1,3\n7\n1,3\n2,1\n"
    "\n"
    "goal \"01100011010010101110101001010000110010100101111000\"\n";

TEST(NonFile, ReadsTheExample) {
    NonPuzzle p;
    std::string error;
    ASSERT_TRUE(parsenon(demo, p, &error)) << error;
    EXPECT_EQ(p.clues.width, 5);
    EXPECT_EQ(p.clues.height, 10);
    EXPECT_EQ(p.clues.rows[1], (Clue{2, 1}));
    EXPECT_EQ(p.clues.columns[2], (Clue{7}));
    EXPECT_EQ(p.title, "Demo & \"Dancer\"");
    EXPECT_EQ(p.author, "Jan");
    EXPECT_EQ(p.copyright, "\xC2\xA9 2004");
    EXPECT_EQ(rowsof(p.goal, 5)[0], ".##..");
    const Result r = solve(p.clues);
    EXPECT_EQ(r.verdict, Verdict::Unique);
    EXPECT_EQ(r.solutions[0], p.goal);
}

TEST(NonFile, BlanksZerosAndCrLf) {
    NonPuzzle p;
    std::string error;
    ASSERT_TRUE(parsenon("height 3\r\nwidth 3\r\ncolumns\r\n1 1\r\n0\r\n\r\nrows\r\n1,1\r\n\r\n0\r\n", p, &error)) << error;
    EXPECT_EQ(p.clues.columns, (std::vector<Clue>{{1, 1}, {}, {}}));
    EXPECT_EQ(p.clues.rows, (std::vector<Clue>{{1, 1}, {}, {}}));
    EXPECT_TRUE(p.goal.empty());
}

// CR LF, LF and CR alone end lines alike: the example reads the same with each, and a
// CR LF is one line end, not an empty line between two (which would be a line without blocks).
TEST(NonFile, EveryLineEndReadsTheSame) {
    NonPuzzle lf;
    ASSERT_TRUE(parsenon(demo, lf));
    for (const char* end : {"\r\n", "\r"}) {
        SCOPED_TRACE(end[1] ? "CR LF" : "CR");
        std::string text;
        for (const char* c = demo; *c; c++) text += *c == '\n' ? std::string(end) : std::string(1, *c);
        NonPuzzle p;
        std::string error;
        ASSERT_TRUE(parsenon(text, p, &error)) << error;
        EXPECT_EQ(p.clues.rows, lf.clues.rows);
        EXPECT_EQ(p.clues.columns, lf.clues.columns);
        EXPECT_EQ(p.goal, lf.goal);
        EXPECT_EQ(p.title, lf.title);
    }
}

TEST(NonFile, RefusesBadFilesAndKeepsThePuzzle) {
    struct Case { const char* text; const char* why; };
    const Case cases[] = {
        {"height 2\nrows\n1\n1\ncolumns\n1\n1\n", "before the clues"},
        {"width 2\nheight 2\nrows\n1\n1\n", "columns are missing"},
        {"width 2\nheight 2\ncolumns\n1\n1\n", "rows are missing"},
        {"width 0\nheight 2\n", "width must be"},
        {"width 1001\nheight 2\n", "width must be"},
        {"width 2\nheight 2\nrows\n1\n1a\ncolumns\n1\n1\n", "not a clue number"},
        {"width 2\nheight 2\nrows\n3\n1\ncolumns\n1\n1\n", "longer than the line"},
        {"width 2\nheight 2\nrows\n1\n", "file ends"},
        {"width 2\nheight 2\ncolor a #ff0000\n", "colour"},
        {"width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\ngoal \"101\"\n", "goal has 3 cells"},
        {"width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\ngoal \"1100\"\n", "goal does not match"},
        {"width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\nwidth 3\n", "size changed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NonPuzzle p;
        p.title = "kept";
        std::string error;
        EXPECT_FALSE(parsenon(c.text, p, &error));
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(p.title, "kept");
    }
}

TEST(NonFile, WriteReadsBackTheSame) {
    std::mt19937 rng(5);
    for (int round = 0; round < 20; round++) {
        const int w = 1 + int(rng() % 30), h = 1 + int(rng() % 30);
        NonPuzzle p;
        p.goal = randompicture(rng, w, h, 40);
        p.clues = cluesof(p.goal, w, h);
        p.title = "A \"quoted\" & odd\ntitle";
        p.author = round % 2 ? "" : "Someone";
        NonPuzzle back;
        std::string error;
        ASSERT_TRUE(parsenon(nontext(p), back, &error)) << error;
        EXPECT_EQ(back.clues.rows, p.clues.rows);
        EXPECT_EQ(back.clues.columns, p.clues.columns);
        EXPECT_EQ(back.goal, p.goal);
        EXPECT_EQ(back.title, "A \"quoted\" & odd title");
        EXPECT_EQ(back.author, p.author);
    }
}

// Every prefix and every changed byte of the example is read whole or refused with a reason.
TEST(NonFile, PrefixesAndCorruptBytes) {
    const std::string text = demo;
    for (size_t n = 0; n <= text.size(); n++) {
        NonPuzzle p;
        std::string error;
        if (!parsenon(text.substr(0, n), p, &error)) {
            EXPECT_FALSE(error.empty());
        } else {
            EXPECT_EQ(p.clues.rows.size(), size_t(p.clues.height));
        }
    }
    for (size_t i = 0; i < text.size(); i++) {
        for (char c : {'\0', '9', ',', '\n', 'x', '"'}) {
            std::string t = text;
            t[i] = c;
            NonPuzzle p;
            std::string error;
            if (parsenon(t, p, &error)) {
                EXPECT_EQ(p.clues.columns.size(), size_t(p.clues.width));
                EXPECT_EQ(p.clues.rows.size(), size_t(p.clues.height));
                if (!p.goal.empty()) {
                    EXPECT_EQ(cluesof(p.goal, p.clues.width, p.clues.height).rows, p.clues.rows);
                }
            } else {
                EXPECT_FALSE(error.empty());
            }
        }
    }
}

// A file the reader accepted holds a whole puzzle: the clues fit the size, the goal (if
// any) has those clues, and writing it out reads back the same.
void expectwhole(const NonPuzzle& p) {
    const Clues& c = p.clues;
    ASSERT_GE(c.width, 1);
    ASSERT_GE(c.height, 1);
    ASSERT_LE(std::max(c.width, c.height), MAXSIDE);
    ASSERT_EQ(c.rows.size(), size_t(c.height));
    ASSERT_EQ(c.columns.size(), size_t(c.width));
    for (const auto* lines : {&c.rows, &c.columns}) {
        const int n = lines == &c.rows ? c.width : c.height;
        for (const Clue& clue : *lines) {
            EXPECT_LE(clue.size(), size_t(n));
            for (int v : clue) {
                EXPECT_GE(v, 1);
                EXPECT_LE(v, n);
            }
        }
    }
    if (!p.goal.empty()) {
        ASSERT_EQ(p.goal.size(), size_t(c.width) * size_t(c.height));
        const Clues g = cluesof(p.goal, c.width, c.height);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.columns, c.columns);
    }
    NonPuzzle back;
    std::string error;
    ASSERT_TRUE(parsenon(nontext(p), back, &error)) << error;
    EXPECT_EQ(back.clues.rows, c.rows);
    EXPECT_EQ(back.clues.columns, c.columns);
    EXPECT_EQ(back.goal, p.goal);
}

// Reads `text`; an accepted file is whole, a refused one has a reason and leaves `out` as it was.
// Returns whether it was accepted.
bool readorrefuse(const std::string& text) {
    NonPuzzle p;
    p.title = "before";
    std::string error;
    if (parsenon(text, p, &error)) {
        expectwhole(p);
        return true;
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(p.title, "before");
    EXPECT_TRUE(p.clues.rows.empty());
    return false;
}

// Fuzzing in the test run: random byte strings made of the format's own words (so that
// they get past the first line), and valid files with bytes changed, words inserted,
// spans deleted and lines repeated. Every one is read whole or refused with a reason.
TEST(NonFile, RandomBytesAndMutatedFilesReadOrRefuse) {
    const unsigned seed = 20261213;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const std::vector<std::string> words = {"width ", "height ", "rows\n", "columns\n", "goal ", "title ", "by ",
                                            "\"", "0", "1", "2", "3", "9", "10", "100", "1001", "-1", ",", " ", "\t",
                                            "\n", "\r\n", "&amp;", "&#x", "&#", ";", "====\n", "color ", "x"};
    auto pick = [&](size_t n) { return size_t(rng() % n); };
    int accepted = 0, refused = 0;
    for (int round = 0; round < 3000; round++) {
        std::string text;
        const size_t pieces = pick(80);
        for (size_t i = 0; i < pieces; i++)
            text += pick(8) == 0 ? std::string(1, char(rng())) : words[pick(words.size())];
        (readorrefuse(text) ? accepted : refused)++;
        if (testing::Test::HasFailure()) FAIL() << "round " << round << ": " << text;
    }
    for (int round = 0; round < 2000; round++) {
        const int w = 1 + int(pick(12)), h = 1 + int(pick(12));
        NonPuzzle valid;
        if (round % 2) valid.goal = randompicture(rng, w, h, 50);
        valid.clues = cluesof(round % 2 ? valid.goal : randompicture(rng, w, h, 50), w, h);
        valid.title = "T";
        std::string text = nontext(valid);
        for (size_t m = 1 + pick(4); m > 0 && !text.empty(); m--) {
            const size_t at = pick(text.size());
            switch (pick(4)) {
            case 0: text[at] = char(rng()); break;
            case 1: text.insert(at, words[pick(words.size())]); break;
            case 2: text.erase(at, 1 + pick(8)); break;
            default: {
                const size_t start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
                const size_t end = text.find('\n', at);
                text.insert(start, text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1));
            }
            }
        }
        (readorrefuse(text) ? accepted : refused)++;
        if (testing::Test::HasFailure()) FAIL() << "mutation round " << round << ": " << text;
    }
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

// The corpus beside the project: every puzzle unique, line-solvable and equal to its goal.
TEST(NonFile, CorpusIsUniqueAndEqualsGoal) {
    const auto files = corpusfiles();
    if (files.empty()) GTEST_SKIP() << "no corpus beside " << TESSELS_SOURCE_DIR;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        NonPuzzle p;
        std::string error;
        ASSERT_TRUE(readnonfile(file.string(), p, &error)) << error;
        const Result r = solve(p.clues);
        ASSERT_EQ(r.verdict, Verdict::Unique);
        EXPECT_TRUE(r.linesolvable);
        if (!p.goal.empty()) {
            EXPECT_EQ(r.solutions[0], p.goal);
        }
    }
}

} // namespace
} // namespace tessels::solver
