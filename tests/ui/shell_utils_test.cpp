// SPDX-License-Identifier: GPL-3.0-or-later
// The window utilities: int2txt, setscrollbar, initdialog and DrawRect.
#include "shell_support.h"

#include "ui/utils.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tessels {
namespace {

TEST(ShellUtils, Int2txtGivesTheDecimalText) {
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int, so negating it would not give an int.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {-5, "-5"}, {99, "99"}, {2147483647, "2147483647"},
                                                 {-2147483647 - 1, "-2147483648"}};
    for (auto [n, text] : cases) EXPECT_EQ(int2txt(n), text);
}

TEST(ShellUtils, SetscrollbarHidesTheBarWhenEverythingFits) {
    struct Case {
        int min, max, page;
        bool autohide, visible;
        int maximum; // largest position
    };
    // The expected maximum is max - page + 1, and never below min. For example, 99 - 20 + 1 = 80
    // and 9 - 9 + 1 = 1. With 0..9 and a page of 10, every position fits, so the bar hides unless
    // autohide is false.
    const Case cases[] = {
        {0, 9, 10, true, false, 0}, {0, 9, 9, true, true, 1}, {0, 99, 20, true, true, 80},
        {0, 0, 1, true, false, 0},  {0, 9, 10, false, true, 0},
    };
    QWidget parent;
    // The parent is shown because isVisible() is false under a hidden parent, whatever
    // setscrollbar decides.
    parent.show();
    for (const Case& c : cases) {
        // Each case gets a fresh, shown bar, so a bar hidden by an earlier case does not carry
        // over.
        QScrollBar bar(Qt::Horizontal, &parent);
        bar.show();
        setscrollbar(&bar, c.min, c.max, c.page, c.autohide);
        EXPECT_EQ(bar.isVisible(), c.visible) << c.max << "/" << c.page;
        EXPECT_EQ(bar.maximum(), c.maximum) << c.max << "/" << c.page;
        EXPECT_EQ(bar.pageStep(), c.page);
    }
}

// A dialog of `size` with OK and Cancel, owned by `owner`.
std::unique_ptr<QDialog> makedialog(QWidget* owner, QSize size) {
    auto d = std::make_unique<QDialog>(owner);
    auto* layout = new QVBoxLayout(d.get());
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d.get()));
    d->resize(size);
    return d;
}

TEST(ShellUtils, InitdialogCentresOverTheOwnerAndFocusesOk) {
    QWidget owner;
    owner.setGeometry(100, 80, 400, 300);
    owner.show();
    // The owner's frame must be placed on screen before initdialog can centre over it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    auto d = makedialog(&owner, QSize(200, 100));
    initdialog(d.get());
    d->show();
    QRect o = owner.frameGeometry(), f = d->frameGeometry();
    // Window frames are only known once shown: a few pixels of slack.
    EXPECT_NEAR(f.center().x(), o.center().x(), 4);
    EXPECT_NEAR(f.center().y(), o.center().y(), 4);
    auto* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Focus arrives through events after show(), so the test polls instead of checking at once.
    EXPECT_TRUE(waitfor([&] { return d->focusWidget() == ok; }));
}

TEST(ShellUtils, InitdialogKeepsALargeDialogOnScreen) {
    QWidget owner;
    owner.setGeometry(0, 0, 200, 150);
    owner.show();
    auto d = makedialog(&owner, QSize(600, 500));
    initdialog(d.get());
    QRect screen = owner.screen()->availableGeometry();
    // Centring the 600 x 500 dialog over an owner whose centre is (100, 75) would put its corner
    // at (-200, -175). Only the top-left corner is checked against the screen.
    EXPECT_GE(d->x(), screen.left());
    EXPECT_GE(d->y(), screen.top());
}

TEST(ShellUtils, InitdialogWithoutOwnerCentresOnTheScreen) {
    auto d = makedialog(nullptr, QSize(200, 100));
    initdialog(d.get());
    QRect screen = d->screen()->availableGeometry();
    EXPECT_NEAR(d->frameGeometry().center().x(), screen.center().x(), 4);
    EXPECT_NEAR(d->frameGeometry().center().y(), screen.center().y(), 4);
}

TEST(ShellUtils, DrawRectOutlinesBothCornersIncluded) {
    const RECT r{1, 2, 6, 7};
    for (int form = 0; form < 2; form++) {
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            // A pen of width 0 is cosmetic, so each edge is exactly one pixel wide.
            p.setPen(QPen(Qt::black, 0));
            if (form == 0)
                DrawRect(p, r);
            else
                DrawRect(p, QRect(QPoint(1, 2), QPoint(6, 7)));
        }
        for (int y = 0; y < 10; y++)
            for (int x = 0; x < 10; x++) {
                bool inside = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
                // Both corners are inclusive. For example, (6, 7) is on the edge and black, while
                // (7, 7) stays white.
                bool edge = inside && (x == r.left || x == r.right || y == r.top || y == r.bottom);
                EXPECT_EQ(img.pixel(x, y) == qRgb(0, 0, 0), edge) << "form " << form << " at " << x << "," << y;
            }
    }
}

} // namespace
} // namespace tessels
