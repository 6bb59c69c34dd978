// SPDX-License-Identifier: GPL-3.0-or-later
// The intro screen: logo scale, the places of the five picture buttons, and a
// press on each reaching its command.
#include "shell_support.h"

#include "ui/helpwindow.h"
#include "ui/intro.h"

#include <QTextBrowser>

namespace tessels {
namespace {

// Each case gives a client width, a logo width and the expected scale in tenths. The scale is the
// largest tenth at which the scaled logo is still narrower than the width, at most 10 and at least
// 1. At 600 and 700, 8 tenths give 560 < 600 but 9 give 630, so 8. At 500 and 500, 10 tenths give
// 500, which is not narrower, so 9. At 100 and 5000 even one tenth is too wide, yet the scale
// stays 1. A logo 0 wide keeps 10.
TEST(ShellIntro, LogoScaleIsTheLargestTenthNarrowerThanTheWindow) {
    struct Case {
        int width, logo, scale;
    };
    const Case cases[] = {{800, 500, 10}, {501, 500, 10}, {500, 500, 9}, {600, 700, 8}, {100, 5000, 1}, {10, 0, 10}};
    for (const Case& c : cases) EXPECT_EQ(Intro::logoscalefor(c.width, c.logo), c.scale) << c.width << "/" << c.logo;
}

// A 580 x 400 panel is centred in the intro. The full-size 500 x 150 logo sits 5 from its top, 6
// left of the panel's middle. The 150 x 70 buttons are centred on columns at 7/24 and 17/24 of the
// panel's width (169 and 410, in integer division) and on rows 160, 245 and 330. Button 3 is alone
// on the last row, at the panel's middle.
TEST(ShellIntro, PanelLogoAndButtonsSitAtTheirPlaces) {
    ShellWorld world;
    world.w->resize(900, 700);
    Intro* intro = world.w->intro();
    ASSERT_NE(intro, nullptr);
    // The intro takes its size from the client area only after the resize is laid out, so the
    // places are read once the two agree.
    waitfor([&] { return intro->size() == world.w->client()->size(); });
    const int w = intro->width(), h = intro->height();
    EXPECT_EQ(intro->panel()->geometry(), QRect(w / 2 - 290, h / 2 - 200, 580, 400));
    EXPECT_EQ(intro->logosize(), 10);
    EXPECT_EQ(intro->logowindow()->geometry(), QRect(290 - 250 - 6, 5, 500, 150));
    const QPoint places[5] = {{7 * 580 / 24 - 75, 160}, {17 * 580 / 24 - 75, 160}, {7 * 580 / 24 - 75, 245},
                              {290 - 75, 330}, {17 * 580 / 24 - 75, 245}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(intro->button(i)->geometry(), QRect(places[i], QSize(150, 70))) << i;
        EXPECT_EQ(intro->button(i)->cursor().shape(), Qt::PointingHandCursor);
    }
}

// The world is built with a 700 x 100 logo, wider than the 600-wide window allows at full scale.
TEST(ShellIntro, AWideLogoShrinksByTenths) {
    ShellWorld world(true, QSize(700, 100));
    world.w->resize(600, 440);
    Intro* intro = world.w->intro();
    waitfor([&] { return intro->width() == world.w->client()->width(); });
    int expected = Intro::logoscalefor(intro->width(), 700);
    ASSERT_LT(expected, 10);
    EXPECT_EQ(intro->logosize(), expected);
    // Both sides of the logo window shrink by the same tenths, in integer division.
    EXPECT_EQ(intro->logowindow()->size(), QSize(700 * expected / 10, 100 * expected / 10));
}

// Presses intro button i with the mouse.
void press(ShellWorld& world, int i) {
    IntroButton* b = world.w->intro()->button(i);
    // (5, 5) lies inside the 150 x 70 button, so the click lands on it.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

TEST(ShellIntro, ButtonsOpenTheirDialogs) {
    // Buttons 1 and 3 open no dialog: their own tests below check the editor and the help.
    const std::pair<int, QString> cases[] = {{0, "Start New Game"}, {2, "Challenge Mode"}, {4, "Minegram"}};
    for (const auto& [i, title] : cases) {
        ShellWorld world;
        auto seen = dismiss();
        press(world, i);
        waitfor([&] { return seen->shown; });
        EXPECT_EQ(seen->title, title) << i;
    }
}

TEST(ShellIntro, EditorButtonStartsA20By20Editor) {
    ShellWorld world;
    // A size other than 20 x 20 is set first, so the test shows the editor button sets its own
    // size rather than keeping the game's.
    world.g->xblocks = 7;
    world.g->yblocks = 31;
    press(world, 1);
    EXPECT_TRUE(waitfor([&] { return world.g->playing == PLAY_EDITOR; }));
    EXPECT_EQ(world.g->xblocks, 20);
    EXPECT_EQ(world.g->yblocks, 20);
    EXPECT_TRUE(waitfor([&] { return world.w->intro() == nullptr; }));
}

TEST(ShellIntro, HowToPlayButtonOpensTheHelpTopic) {
    ShellWorld world;
    press(world, 3);
    EXPECT_TRUE(waitfor([&] { return helpwindow() && helpwindow()->isVisible(); }));
    EXPECT_TRUE(helpwindow()->browser()->source().toLocalFile().endsWith("rodevadi.ziv/whatisatessel.htm"));
}

TEST(ShellIntro, ComesBackWhenChallengeModeEnds) {
    ShellWorld world;
    world.startpuzzle({"#."}, PLAY_RCHALLENGE);
    EXPECT_EQ(world.w->intro(), nullptr);
    // The question of End Challenge is answered Ok, so the challenge really ends.
    auto seen = answer(QMessageBox::Ok);
    world.w->command(Command::EndChallenge);
    EXPECT_TRUE(seen->shown);
    ASSERT_NE(world.w->intro(), nullptr);
    EXPECT_TRUE(world.w->intro()->isVisible());
    EXPECT_FALSE(world.w->toolbar()->isVisible());
    EXPECT_EQ(world.w->currentmenu(), MenuBar::General);
    world.w->resize(100, 100);
    // With the intro back, the window's minimum width is the intro's 600 again.
    EXPECT_GE(world.w->width(), 600);
}

} // namespace
} // namespace tessels
