// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and painting of the clue numbers.
#include "ui/grid/clues.h"

#include "ui/resources.h"
#include "ui/utils.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>

namespace tessels {

// With autofontsize on, block size 16 gives 16 / 2 + 1 = 9 points, and block size 6 gives 4
// points, which the floor raises to 5.
QFont makecluefont(const Game& g, int B) {
    int points = g.settings.autofontsize ? B / 2 + 1 : g.settings.fontsize;
    QFont f = res().Arial8;
    f.setBold(false);
    f.setPointSize(std::max(5, points));
    return f;
}

// maxextent is reset first and then only grows. Each line's `pos` starts at 0 and advances by one
// cell step per clue. Lines past MAXGRID and clues past MAXCLUES are skipped.
void layoutclues(const Game& g, const CLUEPANEL& panel, ClueLayout& layout, bool column, int lines, int B,
                 const QFont& font) {
    QFontMetrics fm(font);
    layout.maxextent = 0;
    for (int n = 0; n < lines && n < MAXGRID; n++) {
        const CLUELINE& line = panel.line[n];
        ClueLayout::Line& laid = layout.line[n];
        int pos = 0;
        for (int i = 0; i < line.count && i < MAXCLUES; i++) {
            const CLUE& c = line.clue[i];
            RECT& rc = laid.rc[i];
            if (g.settings.fixtwidth) {
                // RECT right and bottom are inclusive here. With B = 12, the first clue of column
                // 2 is {24, 0, 35, 11}, and the next clue starts at pos 12.
                rc = column ? RECT{n * B, pos, (n + 1) * B - 1, pos + B - 1}
                            : RECT{pos, n * B, pos + B - 1, (n + 1) * B - 1};
                pos += B;
            } else if (column) {
                // Each step is h - 1 while the box bottom is pos + h - 2. cluerect therefore fills
                // h - 2 pixels and leaves one pixel free before the next clue. For h = 15 that is
                // rows 0..12, the gap is row 13, and the next clue starts at row 14.
                int h = fm.height();
                rc = RECT{n * B, pos, (n + 1) * B - 1, pos + h - 2};
                pos += h - 1;
            } else {
                // Row clues are as wide as their own number. An advance of 14 gives the box {0,
                // .., 15, ..}: cluerect fills 15 pixels, and the next clue starts at 16 after a
                // one-pixel gap.
                int w = fm.horizontalAdvance(int2txt(c.num));
                rc = RECT{pos, n * B, pos + w + 1, (n + 1) * B - 1};
                pos += w + 2;
            }
        }
        // A line without clues keeps the depth of one clue, room for its mistake outline;
        // it does not make the panel deeper.
        if (line.count == 0) {
            // The depth is one step of the matching layout above: B, h - 1, or the advance of "0"
            // plus 2.
            laid.extent = g.settings.fixtwidth ? B : column ? fm.height() - 1 : fm.horizontalAdvance(int2txt(0)) + 2;
            continue;
        }
        // The extent includes the one-pixel gap after the last clue.
        laid.extent = pos;
        layout.maxextent = std::max(layout.maxextent, pos);
    }
}

// A font fits when the advance is at most width - 2. For example, at width 10 an advance of 9 does
// not fit.
QFont fitcluefont(const QFont& font, const QString& text, int width) {
    auto fits = [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text) <= width - 2; };
    if (fits(font)) return font;
    QFont narrow = font;
    narrow.setFamilies({"Arial Narrow", "Liberation Sans Narrow"});
    if (fits(narrow)) return narrow;
    QFont small = narrow;
    // The size counts down one pixel at a time from the narrow font's height. When even 3 pixels
    // does not fit, the 3-pixel font is returned anyway.
    for (int px = QFontMetrics(narrow).height(); px > 2; px--) {
        small.setPixelSize(px);
        if (fits(small)) return small;
    }
    return small;
}

void paintclues(QPainter& dc, const Game& g, const CLUEPANEL& panel, const ClueLayout& layout, bool column, int lines,
                int B, int hl, const QFont& font, const QRect& area) {
    const Resources& r = res();
    dc.setFont(font);
    dc.setPen(r.blackpen);
    // The font each number is drawn in, found once per paint: numbers too wide for
    // their box take a narrower or smaller font.
    struct Fitted {
        // A width of -1 marks a slot that has not been fitted yet, so its first use always fits
        // it.
        int width = -1;
        QFont font;
    };
    std::array<Fitted, MAXGRID + 1> fitted;
    auto fontfor = [&](int num, int width) -> const QFont& {
        // Numbers outside 0..MAXGRID have no slot in the cache and are drawn in the plain font.
        if (num < 0 || num > MAXGRID) return font;
        Fitted& f = fitted[size_t(num)];
        if (f.width != width) f = {width, fitcluefont(font, int2txt(num), width)};
        return f.font;
    };
    // Lines whose stripe meets `area`.
    int lo = std::max(0, (column ? area.left() : area.top()) / std::max(1, B));
    int hi = std::min(std::min(lines, MAXGRID) - 1, (column ? area.right() : area.bottom()) / std::max(1, B));
    for (int n = lo; n <= hi; n++) {
        const CLUELINE& line = panel.line[n];
        const ClueLayout::Line& laid = layout.line[n];
        bool lit = g.settings.highlight && n == hl;
        for (int i = 0; i < line.count && i < MAXCLUES; i++) {
            const CLUE& c = line.clue[i];
            const RECT& box = laid.rc[i];
            QRect rc = cluerect(box);
            if (!rc.intersects(area)) continue;
            // The index 0 or 1 picks the unticked or ticked brush.
            int t = c.ticked ? 1 : 0;
            dc.fillRect(rc, lit ? r.highlightbrush[t] : r.cluebrush[t]);
            // The text box covers the box's full width, right pixel included. It starts one pixel
            // below the top. A 12-pixel box {24, 0, 35, 11} gives the text rectangle at x 24, y 1,
            // with width 12 and height 10.
            QRect text(box.left, box.top + 1, box.right + 1 - box.left, box.bottom - box.top - 1);
            dc.setFont(fontfor(c.num, rc.width()));
            dc.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, int2txt(c.num));
        }
        // Empty lines also pass this test, because layoutclues gives them a non-zero extent.
        if (g.showmistakes && line.wrong && laid.extent > 0) {
            RECT box = column ? RECT{n * B, 0, (n + 1) * B - 2, laid.extent - 1}
                              : RECT{0, n * B, laid.extent - 1, (n + 1) * B - 2};
            DrawRect(dc, box);
        }
    }
}

} // namespace tessels
