// SPDX-License-Identifier: GPL-3.0-or-later
// The background window of a game and the layout of everything in it: the grid
// window snapped to whole cells, its limits, the refit, the clue panels beside
// and below it, the line selectors and the mini picture.
#include "ui/gamearea.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "ui/grid/clues.h"
#include "ui/grid/paint.h"
#include "ui/grid/widgets.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"
#include "ui/verdict.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace tessels {

GameArea::GameArea(Game& game, QtShell& sh, QWidget* parent)
    : QWidget(parent), g(game), shell(sh), editor(game.playing == PLAY_EDITOR) {
    setObjectName("backwnd");
    setbackground(this, res().backbrush[0]);
    gridwnd = new GridWindow(*this, this);
    gridwnd->place(-30, -30, 210, 210);
    QWidget* client = gridwnd->client;
    ghscroll = new QScrollBar(Qt::Horizontal, client);
    ghscroll->setObjectName("ghscroll");
    ghscroll->setGeometry(43, 26, 200, 18);
    gvscroll = new QScrollBar(Qt::Vertical, client);
    gvscroll->setObjectName("gvscroll");
    gvscroll->setGeometry(26, 43, 18, 190);
    scrollsteps(ghscroll, 1, [this] { return std::max(1, (gridwnd->client->width() - 45) / g.settings.blocksize); });
    scrollsteps(gvscroll, 1, [this] { return std::max(1, (gridwnd->client->height() - 45) / g.settings.blocksize); });
    viewwnd = new QWidget(client);
    viewwnd->setObjectName("viewwnd");
    keys = std::make_unique<KeyPlay>(g, *this);
    gamewnd = new CellWindow(g, viewwnd);
    gamewnd->keys = keys.get();
    gamewnd->setGeometry(0, 0, g.settings.blocksize * g.xblocks + 1, g.settings.blocksize * g.yblocks + 1);
    if (editor) {
        editortitlewnd = new EditorTitle(this);
        editortitlewnd->setGeometry(300, 0, 60, 60);
        verdictline = new QLabel(this);
        verdictline->setObjectName("verdictline");
        verdictline->setFont(res().Arial10);
        verdictline->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        verdictline->setWordWrap(true);
        check = new VerdictCheck(this);
        connect(check, &VerdictCheck::changed, this, [this] {
            showverdict();
            shell.stateChanged(); // Show Differences follows the verdict
        });
        verdicttimer = new QTimer(this);
        verdicttimer->setSingleShot(true);
        verdicttimer->setInterval(0);
        connect(verdicttimer, &QTimer::timeout, this, &GameArea::checkpicture);
    } else {
        vpanel = new CluePanel(g, true, this);
        vpanel->setGeometry(200, 0, 100, 200);
        hpanel = new CluePanel(g, false, this);
        hpanel->setGeometry(0, 200, 200, 100);
    }
    setselbars();
    miniwnd = new MiniWindow(g, this);
    miniwnd->setGeometry(0, 0, 101, 101);
    connect(ghscroll, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(gvscroll, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    setscroll(g, 0, 0);
}

int GameArea::stripsoutside() const { return !editor && (g.settings.lineselpos == LINESEL_BELOW || g.settings.lineselpos == LINESEL_OFF) ? 1 : 0; }

QSize GameArea::gridsize() const { return gridwnd->size(); }

QSize GameArea::minsize() const {
    int m = 2 * g.settings.blocksize - 9 * stripsoutside() + 61;
    return QSize(m, m);
}

QSize GameArea::maxsize() const {
    int B = g.settings.blocksize, S = stripsoutside(), Wb = width(), Hb = height();
    int w = std::min(B * g.xblocks - 10 * S + 61, Wb - 81);
    int h = editor ? std::min(Hb + 29, B * g.yblocks + 61) : std::min(B * g.yblocks - 10 * S + 61, Hb - 81);
    if (!editor) {
        // Room for the clue panels at their full extent beside and below, so that a grid
        // too large to show whole scrolls while every clue of its lines stays in view;
        // the grid keeps at least half the background however many clues there are.
        const int frame = 2 * GridWindow::border;
        w = std::min(w, std::max(Wb / 2, Wb + 21 - 9 * S - clueextent(false) + frame));
        h = std::min(h, std::max(Hb / 2, Hb + 21 - 9 * S - clueextent(true) + frame));
    }
    return QSize(w, h);
}

void GameArea::setgrid(int w, int h) {
    // The smallest size wins over the largest when the background is too small for both.
    QSize lo = minsize(), hi = maxsize();
    gridwnd->place(-30, -30, std::max(lo.width(), std::min(hi.width(), w)),
                   std::max(lo.height(), std::min(hi.height(), h)));
}

void GameArea::dragto(int w, int h) {
    setgrid(w, h);
    gridsized();
}

void GameArea::gridsized() {
    const int B = g.settings.blocksize, S = stripsoutside(), S2 = !editor && g.settings.lineselpos == LINESEL_BELOW ? 1 : 0;
    const int Wc = gridwnd->client->width(), Hc = gridwnd->client->height(), Wb = width(), Hb = height();
    const bool busywas = busy;
    busy = true;
    const int gx = visiblesize(Wc, S, B), gy = visiblesize(Hc, S, B);
    setcellarea(g, gx, gy);
    // The scroll bars first: a smaller range may move the scroll position.
    setscrollbar(ghscroll, 0, g.xblocks - 1, gx / B, true);
    setscrollbar(gvscroll, 0, g.yblocks - 1, gy / B, true);
    setscroll(g, ghscroll->value(), gvscroll->value());
    const int hpos = g.view.hscrollpos, vpos = g.view.vscrollpos;

    auto view = [](QWidget* w, int x, int y, int width, int height) {
        if (w) w->setGeometry(x, y, std::max(0, width), std::max(0, height));
    };
    if (editor || g.settings.lineselpos == LINESEL_ABOVE) {
        view(vlineviewwnd, 43, 53, 10, gy);
        view(hlineviewwnd, 53, 43, gx, 10);
        ghscroll->setGeometry(53, 26, gx, 17);
        gvscroll->setGeometry(26, 53, 17, gy);
        viewwnd->setGeometry(53, 53, gx, gy);
    } else {
        if (g.settings.lineselpos == LINESEL_BESIDE) {
            view(vlineviewwnd, gx + 43, 43, 10, gy);
            view(hlineviewwnd, 43, gy + 43, gx, 10);
            view(selgridwnd, gx + 43, gy + 43, 10, 10);
        } else {
            view(vlineviewwnd, -1, 17, 10, gy);
            view(hlineviewwnd, 17, -1, gx, 10);
            view(selgridwnd, 32, 32, 10, 10);
        }
        ghscroll->setGeometry(43, 26, gx, 17);
        gvscroll->setGeometry(26, 43, 17, gy);
        viewwnd->setGeometry(43, 43, gx, gy);
    }
    if (hlinewnd) hlinewnd->setGeometry(-hpos * B, 0, B * g.xblocks + 1, 11);
    if (vlinewnd) vlinewnd->setGeometry(0, -vpos * B, 11, B * g.yblocks + 1);

    const int beside = (Wb - Wc + 24) / 2 + Wc - 74; // the middle of the free area right of the grid, less 50
    if (editortitlewnd) editortitlewnd->setGeometry(beside, (Hb - 100) / 2 - 20, 100, 40);
    if (verdictline) // the width of the free area right of the grid, under the title
        verdictline->setGeometry(Wc - 20, (Hb - 100) / 2 + 2, std::max(0, Wb - Wc + 16),
                                 4 * verdictline->fontMetrics().height());
    if (vpanel && hpanel) {
        const int inset = g.settings.lineselpos == LINESEL_ABOVE ? 27 : 17;
        hpanel->viewwnd->setGeometry(9 * S2 + 1, inset, std::max(0, Wb - Wc - 10 * S2 + 22), std::max(0, gy - 1));
        vpanel->viewwnd->setGeometry(inset, 9 * S2 + 1, std::max(0, gx - 1), std::max(0, Hb - Hc - 10 * S2 + 22));
        hpanel->setGeometry(Wc - 24, 0, std::max(0, std::min(Wb - Wc + 22, 9 * S + clueextent(false) + 1)), gy + 27);
        vpanel->setGeometry(0, Hc - 24, gx + 27, std::max(0, std::min(Hb - Hc + 22, 9 * S + clueextent(true) + 1)));
        hpanel->sizenotice();
        vpanel->sizenotice();
    }
    placemini(gx, gy);
    gamewnd->setGeometry(-hpos * B, -vpos * B, B * g.xblocks + 1, B * g.yblocks + 1);
    busy = busywas;
}

void GameArea::placemini(int gx, int gy) {
    const int Wb = width(), Hb = height();
    // The corner right of the column clues and below the row clues (in the editor, right
    // of and below the visible cells).
    const QRect cells(viewwnd->mapTo(this, QPoint(0, 0)), viewwnd->size());
    const int left = hpanel ? hpanel->x() : cells.right() + 1;
    const int top = vpanel ? vpanel->y() : cells.bottom() + 1;
    const int cornerw = hpanel ? hpanel->width() : 0, cornerh = vpanel ? vpanel->height() : 0;
    // Never larger than the grid it shows, nor than the room left in the background. The
    // editor has no clues beside its grid: there the picture may go up beside the grid.
    const int roomh = editor ? Hb - 2 * MINIGAP : Hb - top - 2 * MINIGAP;
    const int m = std::max(0, std::min({MINISIZE, std::max(gx, gy), Wb - left - 2 * MINIGAP, roomh}));
    const int x = left + std::max(MINIGAP, (cornerw - m) / 2);
    int y = top + std::max(MINIGAP, (cornerh - m) / 2);
    if (editor) y = std::max(MINIGAP, std::min(y, Hb - m - MINIGAP));
    miniwnd->setGeometry(x, y, m, m);
    miniwnd->setVisible(m >= MINISMALLEST);
}

void GameArea::endresize() {
    gridsized();
    const int B = g.settings.blocksize, S = stripsoutside();
    showx = g.view.gwxsize / B;
    showy = g.view.gwysize / B;
    setgrid(g.view.gwxsize - 10 * S + 60, g.view.gwysize - 10 * S + 60);
    gridsized();
}

void GameArea::refit(bool grow) {
    edited(); // the size may have changed
    const bool busywas = busy;
    busy = true;
    const int B = g.settings.blocksize;
    gamewnd->update();
    if (vpanel && hpanel) {
        vpanel->dispwnd->layout();
        hpanel->dispwnd->layout();
        vpanel->sizenotice();
        hpanel->sizenotice();
        for (CluePanel* p : {vpanel, hpanel}) {
            p->update();
            p->dispwnd->update();
        }
    }
    if (vlinewnd) vlinewnd->update();
    if (hlinewnd) hlinewnd->update();
    const int S1 = g.settings.lineselpos < LINESEL_BELOW || editor ? 1 : 0;
    int w = grow ? LARGEST : showx * B + 10 * S1 + 56;
    int h = grow ? LARGEST : showy * B + 10 * S1 + 56;
    setgrid(w, h);
    endresize();
    miniwnd->grid->update();
    shell.repaintStatus();
    update();
    busy = busywas;
}

bool GameArea::fitswhole(int B) {
    const int S = stripsoutside(), Wb = width(), Hb = height();
    // The grid window showing every cell, as its largest size allows.
    const int outw = B * g.xblocks - 10 * S + 61, outh = B * g.yblocks - 10 * S + 61;
    if (editor) return outw <= Wb - 81 && B * g.yblocks + 61 <= Hb + 29;
    if (outw > Wb - 81 || outh > Hb - 81) return false;
    // The clues laid out for B aside: the displays keep theirs until the refit.
    const QFont font = makecluefont(g, B);
    const auto rows = std::make_unique<ClueLayout>(), columns = std::make_unique<ClueLayout>();
    layoutclues(g, g.hclues, *rows, false, g.yblocks, B, font);
    layoutclues(g, g.vclues, *columns, true, g.xblocks, B, font);
    // The clue panels beside and below it, at their full extent.
    const int Wc = outw - 2 * GridWindow::border, Hc = outh - 2 * GridWindow::border;
    return 9 * S + rows->maxextent + 1 <= Wb - Wc + 22 && 9 * S + columns->maxextent + 1 <= Hb - Hc + 22;
}

void GameArea::autosizegrid() {
    if (g.settings.autosize && g.xblocks > 0 && g.yblocks > 0) {
        // The largest block size at which the whole grid and every clue are in view,
        // found by halving (a larger size never fits where a smaller one does not);
        // the smallest size when none fits, and the grid scrolls.
        int lo = editor ? BLOCKSIZE_MIN : AUTOSMALLEST, hi = BLOCKSIZE_MAX;
        if (!fitswhole(lo)) {
            hi = lo;
        } else {
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (fitswhole(mid)) lo = mid;
                else hi = mid - 1;
            }
        }
        setblocksize(g, lo);
        shell.setBlockSizeBox(lo);
    }
    refit(true);
    endresize();
}

void GameArea::setselbars() {
    delete vlineviewwnd.data();
    delete hlineviewwnd.data();
    delete selgridwnd.data();
    const bool inpanels = !editor && g.settings.lineselpos == LINESEL_BELOW && vpanel && hpanel;
    resources().linebackbrush = inpanels ? res().backbrush[0] : res().backbrush[1];
    vlineviewwnd = new QWidget(inpanels ? static_cast<QWidget*>(hpanel) : gridwnd->client);
    vlineviewwnd->setObjectName("vlineviewwnd");
    vlinewnd = new LineStrip(g, false, vlineviewwnd);
    hlineviewwnd = new QWidget(inpanels ? static_cast<QWidget*>(vpanel) : gridwnd->client);
    hlineviewwnd->setObjectName("hlineviewwnd");
    hlinewnd = new LineStrip(g, true, hlineviewwnd);
    for (QWidget* w : {vlineviewwnd.data(), hlineviewwnd.data()}) {
        w->setGeometry(0, 0, 0, 0);
        w->show();
    }
    if (!(g.settings.lineselpos == LINESEL_OFF && !editor)) {
        selgridwnd = new CornerButton(g, gridwnd->client);
        selgridwnd->setGeometry(43, 43, 10, 10);
        selgridwnd->show();
    }
    if (started) gridsized();
}

void GameArea::start() {
    started = true;
    checkpicture();
    busy = true;
    if (vpanel && hpanel) {
        vpanel->dispwnd->layout();
        hpanel->dispwnd->layout();
    }
    setgrid(width() + 30, height() + 30);
    gridsized();
    autosizegrid();
    busy = false;
}

void GameArea::resizeEvent(QResizeEvent*) {
    if (!started || busy) return;
    // The main window's layout: the grid as large as allowed, laid out, snapped to
    // whole cells at once (there is no separate end of a window resize here), and
    // the block size fitted when autosize is on.
    busy = true;
    setgrid(width() + 30, height() + 30);
    gridsized();
    endresize();
    busy = false;
    if (g.settings.autosize) autosizegrid();
}

void GameArea::showcell(int x, int y) {
    const int B = std::max(1, g.settings.blocksize);
    const int cols = std::max(1, g.view.gwxsize / B), rows = std::max(1, g.view.gwysize / B);
    if (x < g.view.hscrollpos) ghscroll->setValue(x);
    else if (x >= g.view.hscrollpos + cols) ghscroll->setValue(x - cols + 1);
    if (y < g.view.vscrollpos) gvscroll->setValue(y);
    else if (y >= g.view.vscrollpos + rows) gvscroll->setValue(y - rows + 1);
}

void GameArea::scrolled() {
    const int B = g.settings.blocksize;
    setscroll(g, ghscroll->value(), gvscroll->value());
    gamewnd->move(-g.view.hscrollpos * B, -g.view.vscrollpos * B);
    if (vpanel) vpanel->sizenotice();
    if (hpanel) hpanel->sizenotice();
    if (hlinewnd) hlinewnd->move(-g.view.hscrollpos * B, 0);
    if (vlinewnd) vlinewnd->move(0, -g.view.vscrollpos * B);
}

void GameArea::repaintCell(int x, int y) {
    edited();
    const int B = g.settings.blocksize;
    gamewnd->update(B * x + 1, B * y + 1, B - 1, B - 1);
    MiniGrid* mini = miniwnd->grid;
    mini->update(miniblockrect(mini->size(), x, y, g.xblocks, g.yblocks, g.settings.stretch != 0));
}

void GameArea::repaintGrid() {
    edited();
    gamewnd->update();
    miniwnd->grid->update();
}

int GameArea::clueextent(bool column) const {
    const CluePanel* p = column ? vpanel : hpanel;
    return p ? p->dispwnd->cluelayout().maxextent : 0;
}

void GameArea::repaintClueStripe(bool column, int index) {
    if (!vpanel || !hpanel || index < 0 || index >= MAXGRID) return;
    // The line's own stack, or the display's whole depth when that is deeper.
    const ClueDisplay* disp = (column ? vpanel : hpanel)->dispwnd;
    const int B = g.settings.blocksize, extent = std::max(disp->cluelayout().line[index].extent, clueextent(column));
    if (extent <= 0) return;
    if (column)
        vpanel->dispwnd->update(index * B, 0, B, extent);
    else
        hpanel->dispwnd->update(0, index * B, extent, B);
}

void GameArea::repaintClueDisplays() {
    if (vpanel) vpanel->dispwnd->update();
    if (hpanel) hpanel->dispwnd->update();
}

void GameArea::edited() {
    if (verdicttimer) verdicttimer->start();
}

void GameArea::checkpicture() {
    if (check && check->check(g.block, g.xblocks, g.yblocks)) showdifferences(false);
}

bool GameArea::verdictmultiple() const { return check && check->multiple(); }

void GameArea::showverdict() {
    if (!verdictline || !check) return;
    // The editor marks the differing cells only under Show Differences: until then the
    // line says where to find them.
    if (check->multiple() && !differencesshown())
        verdictline->setText(QCoreApplication::translate("GameArea", MULTIPLEHIDDEN));
    else
        verdictline->setText(check->text());
}

void GameArea::showdifferences(bool on) {
    if (on && verdictmultiple())
        gamewnd->setmarked(check->differences(), check->width());
    else if (gamewnd->hasmarks())
        gamewnd->setmarked({}, 0);
    showverdict();
    shell.stateChanged();
}

QWidget* GameArea::cells() const { return gamewnd; }

void GameArea::focusgrid() { gamewnd->setFocus(Qt::OtherFocusReason); }

bool GameArea::differencesshown() const { return gamewnd->hasmarks(); }

void GameArea::endchecks() {
    delete check;
    check = nullptr;
    if (verdicttimer) verdicttimer->stop();
    gamewnd->keys = nullptr; // the cells may still see focus changes on their way out
}

GameArea::~GameArea() { gamewnd->keys = nullptr; }

} // namespace tessels
