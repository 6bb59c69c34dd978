// SPDX-License-Identifier: GPL-3.0-or-later
// The windows inside a game's background window.
#include "ui/grid/widgets.h"

#include "engine/settings.h"
#include "ui/gamearea.h"
#include "ui/grid/clues.h"
#include "ui/grid/hintpaint.h"
#include "ui/grid/keyplay.h"
#include "ui/grid/paint.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace tessels {

// Any button other than left, right and middle, such as the side buttons, maps to None, so the
// pointer handlers see it as no button.
MouseButton mousebutton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

// Qt reports the buttons held after the event, so in a release event the released button is
// already absent from `b`.
Buttons3 heldbuttons(Qt::MouseButtons b) {
    return Buttons3{(b & Qt::LeftButton) != 0, (b & Qt::RightButton) != 0, (b & Qt::MiddleButton) != 0};
}

// Setting the palette alone is not enough: without auto-fill Qt never paints the Window brush
// behind the widget's own painting.
void setbackground(QWidget* w, const QBrush& brush) {
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, brush);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Qt reports a floating-point position; toPoint rounds it to the nearest pixel.
static QPoint at(QMouseEvent* e) { return e->position().toPoint(); }

// Only the page step is replaced. The handler runs after Qt has applied the action to the slider
// position but before the value changes, so setting the slider position from the old value plus
// page() overrides the default page jump. page() is asked on every press, so the jump follows
// whatever size it reports then; setSliderPosition keeps the result inside the range.
void scrollsteps(QScrollBar* bar, int line, std::function<int()> page) {
    bar->setSingleStep(line);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, page](int action) {
        if (action == QAbstractSlider::SliderPageStepAdd) bar->setSliderPosition(bar->value() + page());
        if (action == QAbstractSlider::SliderPageStepSub) bar->setSliderPosition(bar->value() - page());
    });
}

// --- Grid window ---

SizeGrip::SizeGrip(GameArea& a, bool h, bool v, QWidget* parent)
    : QWidget(parent), area(a), horizontal(h), vertical(v) {
    // Both axes give the diagonal cursor. One axis gives that axis's cursor; a grip with neither
    // axis falls to the vertical one.
    setCursor(h && v ? Qt::SizeFDiagCursor : h ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

// Global coordinates are kept because the grip itself moves as the area resizes, which would make
// widget-local offsets drift during the drag.
void SizeGrip::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging = true;
    start = e->globalPosition().toPoint();
    startsize = area.gridsize();
}

// The new size is always the size at the press plus the total offset, so no error builds up across
// moves. For example, the right grip dragged by (30, 12) from 400 x 300 asks for 430 x 300,
// because the vertical part is ignored.
void SizeGrip::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging) return;
    QPoint d = e->globalPosition().toPoint() - start;
    area.dragto(startsize.width() + (horizontal ? d.x() : 0), startsize.height() + (vertical ? d.y() : 0));
}

// endresize runs once per drag, only on the left release that ends it.
void SizeGrip::mouseReleaseEvent(QMouseEvent* e) {
    if (!dragging || e->button() != Qt::LeftButton) return;
    dragging = false;
    area.endresize();
}

GridWindow::GridWindow(GameArea& area, QWidget* parent) : QWidget(parent) {
    setObjectName("gridwnd");
    client = new QWidget(this);
    client->setObjectName("gridclient");
    setbackground(client, res().backbrush[1]);
    right = new SizeGrip(area, true, false, this);
    bottom = new SizeGrip(area, false, true, this);
    corner = new SizeGrip(area, true, true, this);
    right->setObjectName("gridright");
    bottom->setObjectName("gridbottom");
    corner->setObjectName("gridcorner");
}

// The client is inset by `border` on each side and clamped so it never gets a negative size. The
// right grip stops `border` short of the bottom and the bottom grip stops short of the right, so
// the corner square belongs to the corner grip alone.
void GridWindow::place(int x, int y, int w, int h) {
    setGeometry(x, y, w, h);
    client->setGeometry(border, border, std::max(0, w - 2 * border), std::max(0, h - 2 * border));
    right->setGeometry(w - border, 0, border, h - border);
    bottom->setGeometry(0, h - border, w - border, border);
    corner->setGeometry(w - border, h - border, border, border);
    // Raised to the top of the stacking order, so the grips take the mouse wherever another child
    // overlaps them.
    for (QWidget* grip : {right, bottom, corner}) grip->raise();
}

// The bevel is two pixels deep. Dark edges are filled after light ones, so the bottom-left and
// top-right corner pixels take the dark colour.
void GridWindow::paintEvent(QPaintEvent*) {
    // A raised sizing frame: light on the top and left, dark on the right and bottom.
    QPainter dc(this);
    int w = width(), h = height();
    dc.fillRect(rect(), res().wgreybrush);
    dc.fillRect(0, 0, w, 1, QColor(212, 208, 200));
    dc.fillRect(0, 0, 1, h, QColor(212, 208, 200));
    dc.fillRect(1, 1, w - 2, 1, Qt::white);
    dc.fillRect(1, 1, 1, h - 2, Qt::white);
    dc.fillRect(0, h - 1, w, 1, QColor(64, 64, 64));
    dc.fillRect(w - 1, 0, 1, h, QColor(64, 64, 64));
    dc.fillRect(1, h - 2, w - 2, 1, QColor(127, 127, 127));
    dc.fillRect(w - 2, 1, 1, h - 2, QColor(127, 127, 127));
}

// --- Cell window ---

CellWindow::CellWindow(Game& game, QWidget* parent) : QWidget(parent), g(game) {
    setObjectName("gamewnd");
    // Tracking sends moves with no button held as well, so cellpointer sees the pointer hovering.
    setMouseTracking(true);
    // Keyboard play: the cells take the focus when clicked and by Tab.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted: no background first
}

// `cells` holds row-major indices, i = y * width + x. A width of zero or less turns the frames off
// in paintEvent.
void CellWindow::setmarked(std::vector<int> cells, int width) {
    marked = std::move(cells);
    markedwidth = width;
    update();
}

void CellWindow::paintEvent(QPaintEvent* e) {
    // Paint order matters: cells and grid lines first, then the hint, then the marked frames, and
    // the key cursor last so it lies over everything.
    QPainter dc(this);
    paintcellarea(dc, g, e->rect());
    painthint(dc, g);
    if (!marked.empty() && markedwidth > 0) {
        // A red frame inside each marked cell, clear on black and white cells alike.
        const int B = g.settings.blocksize, pen = std::max(2, B / 6);
        for (int i : marked) {
            // With B = 16 and width 10, index 23 is column 3, row 2, giving cell (49, 33, 15, 15).
            // The inner rect is (50, 34, 13, 13), and the pen is max(2, 16 / 6) = 2 pixels.
            const QRect cell(B * (i % markedwidth) + 1, B * (i / markedwidth) + 1, B - 1, B - 1);
            // Cells outside the repainted region are skipped.
            if (!cell.intersects(e->rect())) continue;
            const QRect inner = cell.adjusted(1, 1, -1, -1);
            dc.fillRect(inner.x(), inner.y(), inner.width(), pen, DIFFERENCECOLOUR);
            dc.fillRect(inner.x(), inner.bottom() - pen + 1, inner.width(), pen, DIFFERENCECOLOUR);
            dc.fillRect(inner.x(), inner.y(), pen, inner.height(), DIFFERENCECOLOUR);
            dc.fillRect(inner.right() - pen + 1, inner.y(), pen, inner.height(), DIFFERENCECOLOUR);
        }
    }
    if (keys && keys->shown()) paintkeycursor(dc, keys->x(), keys->y(), g.settings.blocksize);
}

void CellWindow::mousePressEvent(QMouseEvent* e) {
    // Keyboard play is told first, in whole cells found by integer division. cellpointer then
    // receives the raw pixel position.
    if (keys && g.settings.blocksize > 0) keys->pointed(at(e).x() / g.settings.blocksize, at(e).y() / g.settings.blocksize);
    cellpointer(g, Pointer::Press, at(e).x(), at(e).y(), mousebutton(e->button()), heldbuttons(e->buttons()));
}

void CellWindow::mouseMoveEvent(QMouseEvent* e) {
    cellpointer(g, Pointer::Move, at(e).x(), at(e).y(), MouseButton::None, heldbuttons(e->buttons()));
}

void CellWindow::mouseReleaseEvent(QMouseEvent* e) {
    cellpointer(g, Pointer::Release, at(e).x(), at(e).y(), mousebutton(e->button()), heldbuttons(e->buttons()));
}

// Leaving reports (-1, -1) with no buttons held, outside any cell.
void CellWindow::leaveEvent(QEvent*) { cellpointer(g, Pointer::Leave, -1, -1, MouseButton::None, Buttons3{}); }

void CellWindow::focusInEvent(QFocusEvent* e) {
    // A click places the cursor itself (and hides it until a key); any other way in shows it.
    if (keys && e->reason() != Qt::MouseFocusReason) keys->setshown(true);
    QWidget::focusInEvent(e);
}

void CellWindow::focusOutEvent(QFocusEvent* e) {
    // The keyboard went to another control of the window; a menu or a dialog only borrows it.
    const Qt::FocusReason r = e->reason();
    if (keys && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) keys->setshown(false);
    QWidget::focusOutEvent(e);
}

// --- Clue panels ---

ClueDisplay::ClueDisplay(Game& game, bool col, QWidget* parent)
    : QWidget(parent), g(game), column(col), laid(std::make_unique<ClueLayout>()) {
    setObjectName(col ? "vclues.dispwnd" : "hclues.dispwnd");
    setbackground(this, res().backbrush[0]);
}

// A column panel shows vclues and a row panel shows hclues.
CLUEPANEL& ClueDisplay::panel() const { return column ? g.vclues : g.hclues; }

// The clue font is rebuilt for the current block size before layout, because layoutclues measures
// with res().cluefont. Painting reads `laid`, so layout must run before the first paint after any
// size change.
void ClueDisplay::layout() {
    resources().cluefont = makecluefont(g, g.settings.blocksize);
    layoutclues(g, panel(), *laid, column, column ? g.xblocks : g.yblocks, g.settings.blocksize, res().cluefont);
}

void ClueDisplay::paintEvent(QPaintEvent* e) {
    QPainter dc(this);
    paintclues(dc, g, panel(), *laid, column, column ? g.xblocks : g.yblocks, g.settings.blocksize,
               column ? g.hlcol : g.hlrow, res().cluefont, e->rect());
    painthintclues(dc, g, panel(), *laid, column);
}

// The point picks line n by block size, with B at least 1 to avoid dividing by zero. The explicit
// negative test is needed because integer division turns -5 / 16 into 0. Every clue rectangle
// containing the point is ticked with `value`, and only rectangles whose tick state changed are
// repainted. The result is the last hit clue's state, or -1 when nothing was hit.
int ClueDisplay::tick(QPoint p, int value) {
    int B = std::max(1, g.settings.blocksize), n = (column ? p.x() : p.y()) / B;
    if ((column ? p.x() : p.y()) < 0 || n >= (column ? g.xblocks : g.yblocks)) return -1;
    int last = -1;
    const CLUELINE& line = panel().line[n];
    for (int i = 0; i < line.count && i < MAXCLUES; i++) {
        const QRect rc = cluerect(laid->line[n].rc[i]);
        if (!rc.contains(p)) continue;
        const int was = line.clue[i].ticked;
        last = tickclue(g, column, n, i, value);
        if (last != was) update(rc);
    }
    return last;
}

void ClueDisplay::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // The press passes -1 to tickclue and hands the resulting state to beginticking; later moves
    // read that state back through dragvalue.
    int v = tick(at(e), -1);
    beginticking(g, v);
}

void ClueDisplay::mouseMoveEvent(QMouseEvent* e) {
    // Dragging ticks only while the left button stays down and the draw state is in ticking.
    if ((e->buttons() & Qt::LeftButton) && drawingticks(g.drawstate)) tick(at(e), dragvalue(g.drawstate));
}

CluePanel::CluePanel(Game& game, bool col, QWidget* parent) : QWidget(parent), g(game), column(col) {
    setObjectName(col ? "vclues.wnd" : "hclues.wnd");
    setbackground(this, res().backbrush[0]);
    // The bar's geometry here holds only until sizenotice places it.
    bar = new QScrollBar(col ? Qt::Vertical : Qt::Horizontal, this);
    bar->setObjectName(col ? "cvscroll" : "chscroll");
    bar->setGeometry(0, 0, col ? 17 : 200, col ? 200 : 18);
    scrollsteps(bar, 6, [] { return 100; });
    viewwnd = new QWidget(this);
    viewwnd->setObjectName(col ? "vclues.viewwnd" : "hclues.viewwnd");
    dispwnd = new ClueDisplay(g, col, viewwnd);
    // Each scroll repositions the display through sizenotice.
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this] { sizenotice(); });
}

void CluePanel::sizenotice() {
    // With the selectors below or right in play, s2 is 1 and the bar starts 9 pixels further in.
    // For a column panel with H = 200, the bar sits at y 10 with height 190, and the page length
    // is 192.
    bool s2 = g.settings.lineselpos == LINESEL_BELOW && g.playing != PLAY_EDITOR;
    const ClueLayout& p = dispwnd->cluelayout();
    int B = g.settings.blocksize;
    if (column) {
        int H = height();
        bar->setGeometry(0, s2 ? 10 : 1, 17, std::max(0, H - 1 - 9 * s2));
        setscrollbar(bar, 0, p.maxextent, H + 1 - 9 * s2, true);
        // The display follows the cell area's horizontal scroll in whole cells and the bar's value
        // along the clues; its width stops one pixel short of the last grid line.
        dispwnd->setGeometry(-g.view.hscrollpos * B, -bar->value(), std::max(0, g.xblocks * B - 1), p.maxextent);
    } else {
        int W = width();
        bar->setGeometry(s2 ? 10 : 1, 0, std::max(0, W - 9 * s2 - 1), 17);
        setscrollbar(bar, 0, p.maxextent, W - 9 * s2 + 1, true);
        dispwnd->setGeometry(-bar->value(), -g.view.vscrollpos * B, p.maxextent, std::max(0, g.yblocks * B - 1));
    }
}

// --- Line selectors ---

LineStrip::LineStrip(Game& game, bool col, QWidget* parent) : QWidget(parent), g(game), column(col) {
    setObjectName(col ? "hlinewnd" : "vlinewnd");
    setMouseTracking(true);
    setbackground(this, res().linebackbrush);
}

void LineStrip::paintEvent(QPaintEvent* e) {
    QPainter dc(this);
    // Picture 0 serves selectors above or left and the editor; picture 1 serves selectors below or
    // right in play.
    int k = g.settings.lineselpos == LINESEL_ABOVE || g.playing == PLAY_EDITOR ? 0 : 1;
    const QPixmap& pic = column ? res().selcolpic[k] : res().selrowpic[k];
    int B = g.settings.blocksize, n = column ? g.xblocks : g.yblocks;
    if (pic.isNull() || B <= 0) return;
    // One button per line: B x 10 for columns, 10 x B for rows.
    const QPixmap& button = column ? scaledpic(pic, B, 10, devicepixelratio(dc)) : scaledpic(pic, 10, B, devicepixelratio(dc));
    int from = std::max(0, (column ? e->rect().left() : e->rect().top()) / B);
    int to = std::min(n - 1, (column ? e->rect().right() : e->rect().bottom()) / B);
    for (int i = from; i <= to; i++) dc.drawPixmap(column ? i * B : 0, column ? 0 : i * B, button);
}

// Only the coordinate along the strip matters to selectorpointer.
int LineStrip::pos(QMouseEvent* e) const { return column ? at(e).x() : at(e).y(); }

void LineStrip::mousePressEvent(QMouseEvent* e) {
    selectorpointer(g, column, Pointer::Press, pos(e), mousebutton(e->button()), heldbuttons(e->buttons()));
}

void LineStrip::mouseMoveEvent(QMouseEvent* e) {
    selectorpointer(g, column, Pointer::Move, pos(e), MouseButton::None, heldbuttons(e->buttons()));
}

void LineStrip::mouseReleaseEvent(QMouseEvent* e) {
    selectorpointer(g, column, Pointer::Release, pos(e), mousebutton(e->button()), heldbuttons(e->buttons()));
}

void LineStrip::leaveEvent(QEvent*) {
    selectorpointer(g, column, Pointer::Leave, -1, MouseButton::None, Buttons3{});
}

CornerButton::CornerButton(Game& game, QWidget* parent) : QWidget(parent), g(game) {
    setObjectName("selgridwnd");
    setbackground(this, res().backbrush[1]);
}

void CornerButton::paintEvent(QPaintEvent*) {
    // With the selectors right of and below the cells the corner stays blank.
    if (g.settings.lineselpos == LINESEL_BESIDE && g.playing != PLAY_EDITOR) return;
    const QPixmap& pic = res().selallpic;
    if (pic.isNull()) return;
    QPainter dc(this);
    dc.drawPixmap(0, 0, scaledpic(pic, 10, 10, devicepixelratio(dc)));
}

void CornerButton::mousePressEvent(QMouseEvent* e) {
    cornerpointer(g, mousebutton(e->button()), heldbuttons(e->buttons()));
}

// --- Mini picture and editor title ---

MiniGrid::MiniGrid(Game& game, QWidget* parent) : QWidget(parent), g(game) {
    setObjectName("minigridwnd");
    setbackground(this, res().backbrush[0]);
}

void MiniGrid::paintEvent(QPaintEvent* e) {
    QPainter dc(this);
    paintmini(dc, g, size(), e->rect());
}

MiniWindow::MiniWindow(Game& g, QWidget* parent) : QWidget(parent) {
    setObjectName("miniwnd");
    setbackground(this, res().backbrush[0]);
    grid = new MiniGrid(g, this);
    // 101 x 101 holds only until the first resizeEvent fits the grid to the window.
    grid->setGeometry(0, 0, 101, 101);
}

// The picture fills the window, which the layout sizes to the room it has.
void MiniWindow::resizeEvent(QResizeEvent*) { grid->setGeometry(0, 0, width(), height()); }

EditorTitle::EditorTitle(QWidget* parent) : QWidget(parent) {
    setObjectName("editortitlewnd");
    setbackground(this, res().backbrush[0]);
}

void EditorTitle::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.setFont(res().ArialB10);
    dc.setPen(Qt::black);
    // With TextDontClip, a title wider than the widget is not cut to the rect, though the widget's
    // own bounds still limit it.
    dc.drawText(rect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                QCoreApplication::translate("EditorTitle", "EDITOR MODE"));
}

} // namespace tessels
