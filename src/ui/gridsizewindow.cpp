// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's grid-size window.
#include "ui/gridsizewindow.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "ui/gamearea.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/toolbar.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace tessels {

// The smallest side the boxes take: a crop can leave a grid one cell wide.
constexpr int MINSIDE = 1;

// Lays out a label, an "x" and two number boxes at fixed pixel places, moving everything after the
// label right by as much as the label outgrows 50 pixels.
GridSizeWindow::GridSizeWindow(QtShell& sh, QWidget* parent) : QWidget(parent), shell(sh) {
    auto* label = new QLabel(tr("Grid size:"), this);
    label->setFont(res().MSSans8);
    // A longer (translated) label moves the boxes right.
    const int labelwidth = std::max(50, QFontMetrics(res().MSSans8).horizontalAdvance(label->text()) + 2);
    // For example, a label that measures 70 pixels gives a labelwidth of 72 and a shift of 22, so
    // the boxes sit at 77 and 137, the "x" at 122, and the minimum width is 182.
    const int shift = labelwidth - 50;
    label->setGeometry(5, 6, labelwidth, 20);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* by = new QLabel("x", this);
    by->setFont(res().MSSans8);
    by->setGeometry(100 + shift, 6, 10, 20);
    by->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int xs[2] = {55 + shift, 115 + shift};
    for (int i = 0; i < 2; i++) {
        boxes[i] = new NumberBox(MINSIDE, 99, this);
        boxes[i]->setFont(res().MSSans8);
        boxes[i]->setGeometry(xs[i], 3, 39, 20);
        NumberBox* box = boxes[i];
        // Each box passes itself, so notice knows which box reported.
        connect(box, &NumberBox::changed, this, [this, box] { notice(box); });
    }
    setMinimumWidth(160 + shift);
    showsize();
}

void GridSizeWindow::showsize() {
    boxes[0]->setquietly(shell.g.xblocks);
    boxes[1]->setquietly(shell.g.yblocks);
}

void GridSizeWindow::notice(NumberBox* reporter) {
    // A value below MINSIDE from the reporting box changes nothing.
    if (reporter->number() < MINSIDE) return;
    Game& g = shell.g;
    // The undo position is taken before the resize and checked after it, so both boxes together
    // make one step.
    saveundopos(g);
    for (NumberBox* box : boxes)
        if (box->number() < MINSIDE) box->setquietly(MINSIDE);
    setgridsize(g, boxes[0]->applicable(), boxes[1]->applicable());
    // Without a game area only the game is resized.
    if (shell.area) {
        shell.area->refit(true);
        shell.area->autosizegrid();
    }
    checkundopos(g);
    shell.repaintStatus();
}

} // namespace tessels
