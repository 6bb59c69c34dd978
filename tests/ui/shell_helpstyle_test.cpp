// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages share one stylesheet: every page shown in the help window has its
// headings, its text and its navigation line in the colours and sizes that sheet gives.
#include "shell_support.h"

#include "ui/helpwindow.h"

#include <QColor>
#include <QDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace tessels {
namespace {

// The first block of `doc` that `pick` accepts, or an invalid block.
template <typename Pick>
QTextBlock firstblock(const QTextDocument& doc, Pick pick) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (!b.text().trimmed().isEmpty() && pick(b)) return b;
    return {};
}

// The format of the first plain words from block `b` on: not a link, not a picture, not
// a heading.
QTextCharFormat firstwords(QTextBlock b) {
    for (; b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 0) continue;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isAnchor() && !f.isImageFormat() && !it.fragment().text().trimmed().isEmpty()) return f;
        }
    }
    return {};
}

// The size step of a block's first fragment (0 normal, below 0 smaller).
int sizestep(const QTextBlock& b) { return b.begin().fragment().charFormat().intProperty(QTextFormat::FontSizeAdjustment); }

TEST(HelpStyle, EveryPageShowsTheSharedColoursAndSizes) {
    const QDir folder(TESSELS_SOURCE_DIR "/data/rodevadi.ziv");
    const QStringList pages = folder.entryList({"*.htm"}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    HelpWindow window(nullptr);
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        ASSERT_TRUE(window.open(folder.filePath(page)));
        const QTextDocument& doc = *window.browser()->document();
        const QTextBlock heading = firstblock(doc, [](const QTextBlock& b) { return b.blockFormat().headingLevel() == 1; });
        ASSERT_TRUE(heading.isValid());
        EXPECT_EQ(heading.begin().fragment().charFormat().foreground().color(), QColor("#243a72"));
        const QTextCharFormat text = firstwords(heading.next());
        ASSERT_TRUE(text.isValid());
        EXPECT_EQ(text.foreground().color(), QColor("#1d2f5e"));
        // The navigation line comes first, smaller than the text.
        const QTextBlock nav = firstblock(doc, [](const QTextBlock&) { return true; });
        EXPECT_LT(sizestep(nav), text.intProperty(QTextFormat::FontSizeAdjustment));
    }
}

} // namespace
} // namespace tessels
