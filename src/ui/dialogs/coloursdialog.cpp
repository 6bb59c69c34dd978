// SPDX-License-Identifier: GPL-3.0-or-later
// The "Colour Options" dialog.
#include "ui/dialogs/coloursdialog.h"

#include "engine/model.h"
#include "engine/settings.h"
#include "ui/dialogs/common.h"
#include "ui/grid/paint.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace tessels {

namespace {

// Side in pixels of a pattern box and of a picture drawn in a preview.
constexpr int BOXSIZE = 16;
// Relative picture path handed to resetappearance by "Default".
constexpr const char* DEFAULTPICTURE = "Blocks/BlueSphere.gif";

// Packs the colour with red in the low byte, then green, then blue: (255, 128, 0) becomes
// 0x0080FF. Alpha is dropped.
uint32_t storedcolour(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

// "Supported File Types" with every picture type Qt reads here, then one filter per type.
QStringList picturefilters() {
    // Builds the combined filter and the per-type filters in one pass. With formats png and gif
    // this gives "Supported File Types (*.png *.gif)", then "PNG Files (*.png)" and "GIF Files
    // (*.gif)". The combined filter is prepended so it is the one selected first.
    QStringList patterns, filters;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) {
        patterns << "*." + QString::fromLatin1(f);
        filters << QCoreApplication::translate("ColoursDialog", "%1 Files (*.%2)").arg(QString::fromLatin1(f).toUpper(), QString::fromLatin1(f));
    }
    filters.prepend(QCoreApplication::translate("ColoursDialog", "Supported File Types (%1)").arg(patterns.join(' ')));
    return filters;
}

// A frame from (l, t) to (r, b) inclusive.
void outline(QPainter& p, int l, int t, int r, int b) {
    p.setPen(res().blackpen);
    p.setBrush(Qt::NoBrush);
    // With the 1-pixel pen, a rectangle r - l wide covers the pixels l through r, which makes the
    // frame inclusive of both edges.
    p.drawRect(l, t, r - l, b - t);
}

} // namespace

ColoursDialog::ColoursDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    setWindowTitle(tr("Colour Options"));
    // The fixed layout widens to the right when translated texts need more room.
    const int buttonx = column() + 45;
    int buttonw = 105;
    for (const char* t : {QT_TR_NOOP("Choose Colour"), QT_TR_NOOP("Choose Picture")})
        buttonw = std::max(buttonw, fontMetrics().horizontalAdvance(tr(t)) + 16);
    // The dialog is at least 300 wide, or wider when the buttons need it.
    const int width = std::max(300, buttonx + buttonw + 15);
    setFixedSize(width, 320);
    auto* bglabel = new QLabel(tr("Grid Background:"), this);
    bglabel->setGeometry(12, 18, column() - 25, 16);
    // k 0 is the background, which gets only a colour button; kinds 1 and 2 also get their group
    // of radio buttons and a picture button.
    for (int k = 0; k < 3; k++) {
        const int y = swatch(k).top();
        colourbtn[k] = new QPushButton(tr("Choose Colour"), this);
        colourbtn[k]->setGeometry(buttonx, y - 3, buttonw, 22);
        connect(colourbtn[k], &QPushButton::clicked, this, [this, k] { choosecolour(k); });
        if (k != 0) buildblockgroup(k, buttonx, buttonw, width);
    }
    ok = newbutton(this, StandardButton::OK);
    // OK and Default share one width, fitted to the longer of the two texts.
    const int okw = std::max({75, fontMetrics().horizontalAdvance(ok->text()) + 16,
                              fontMetrics().horizontalAdvance(tr("Default")) + 16});
    // The pair is centred on the dialog. With width 300 and okw 75, OK sits at x 60 and Default at
    // x 165.
    ok->setGeometry(width / 2 - 90 + (75 - okw) / 2, 285, okw, 24);
    defaults = new QPushButton(tr("Default"), this);
    defaults->setGeometry(width / 2 + 15 + (75 - okw) / 2, 285, okw, 24);
    connect(defaults, &QPushButton::clicked, this, &ColoursDialog::restoredefaults);
    // Runs after every radio button exists, so the saved kinds can be checked.
    checkradio();
    initdialog(this);
}

// The group of block kind `k` (blocks or blanks): solid colour, pattern or picture, and
// the button that chooses the picture.
void ColoursDialog::buildblockgroup(int k, int buttonx, int buttonw, int width) {
    const int y = swatch(k).top();
    // Entry 0 is null; the function is only called for kinds 1 and 2.
    const char* kinds[3] = {nullptr, QT_TR_NOOP("Block pattern:"), QT_TR_NOOP("Blank marker:")};
    auto* group = new QGroupBox(tr(kinds[k]), this);
    group->setGeometry(5, y - 22, width - 10, 100);
    // The box is created after the colour button, so lowering it keeps that button and the earlier
    // widgets drawn above the frame.
    group->lower();
    auto* buttons = new QButtonGroup(this);
    const char* names[4] = {nullptr, QT_TR_NOOP("Solid Colour"), QT_TR_NOOP("Pattern"), QT_TR_NOOP("Image")};
    // Each radio button lines up with what it selects: the swatch, the pattern boxes, or the
    // picture preview.
    const int ys[4] = {0, y, patternbox(k, 0).y(), preview(k).top() + 1};
    for (int t = BLOCK_SOLID; t <= BLOCK_PICTURE; t++) {
        radio[k][t] = new QRadioButton(tr(names[t]), this);
        radio[k][t]->setGeometry(15, ys[t] - 1, column() - 25, 18);
        buttons->addButton(radio[k][t], t);
    }
    // idClicked passes the id given in addButton, which is the block type itself.
    connect(buttons, &QButtonGroup::idClicked, this, [this, k](int t) {
        setcelltype(shell.g, k, t);
        changed();
    });
    picturebtn[k] = new QPushButton(tr("Choose Picture"), this);
    picturebtn[k]->setGeometry(buttonx, preview(k).top() - 2, buttonw, 22);
    connect(picturebtn[k], &QPushButton::clicked, this, [this, k] { choosepicture(k); });
}

int ColoursDialog::column() {
    const QFontMetrics fm(QApplication::font());
    // 110: the texts' room in the untranslated layout; a radio button's indicator takes 24.
    int need = std::max(110, fm.horizontalAdvance(tr("Grid Background:")) + 2);
    for (const char* t : {QT_TR_NOOP("Solid Colour"), QT_TR_NOOP("Pattern"), QT_TR_NOOP("Image")})
        need = std::max(need, fm.horizontalAdvance(tr(t)) + 24);
    return 25 + need;
}

// Boxes are 16 wide and 20 apart, so box 5 starts at column() + 100. Blocks sit at y 109 and blank
// markers at y 217.
QPoint ColoursDialog::patternbox(int k, int n) { return {column() + 20 * n, k == 1 ? 109 : 217}; }
QRect ColoursDialog::swatch(int k) { return QRect(column(), k == 0 ? 18 : k == 1 ? 83 : 191, 30, 16); }
QRect ColoursDialog::preview(int k) { return QRect(column(), k == 1 ? 135 : 243, 18, 18); }

void ColoursDialog::checkradio() {
    for (int k = 1; k <= 2; k++)
        if (QRadioButton* b = radio[k][std::clamp<int32_t>(shell.g.settings.blocktype[k], BLOCK_SOLID, BLOCK_PICTURE)]) b->setChecked(true);
}

void ColoursDialog::changed() {
    // Rechecks the radio buttons, then repaints the grid and this dialog, whose paintEvent draws
    // the swatches and previews.
    checkradio();
    shell.repaintGrid();
    update();
}

void ColoursDialog::choosecolour(int k) {
    Game& g = shell.g;
    // Qt keeps the dialog's custom colours for the whole run.
    const QColor c = QColorDialog::getColor(colourof(g.settings.colour[k]), this, tr("Colour"), QColorDialog::DontUseNativeDialog);
    if (!c.isValid()) return;
    setcellcolour(g, k, storedcolour(c));
    // The brush is rebuilt after the colour is stored because both the grid and the swatch paint
    // with the brush.
    setblockbrush(g, k);
    changed();
}

void ColoursDialog::choosepicture(int k) {
    Game& g = shell.g;
    QFileDialog dlg(this, tr("Choose Picture File"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(programpath(g, "Blocks"));
    dlg.setNameFilters(picturefilters());
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    // Returns with nothing changed on cancel or when no file is selected.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    const QString path = dlg.selectedFiles().first();
    const std::string stored = localtext(path);
    // A path the settings cannot hold, or a picture that cannot be read, changes nothing.
    const Text<255> before = g.settings.blpicpath[k];
    // The && means the picture is loaded only when the path was stored.
    const bool loaded = setcellpicture(g, k, stored) && loadblpic(g, k);
    if (!loaded) {
        // Puts back the old path and reloads the old picture, so the previous appearance stays.
        setcellpicture(g, k, before.str());
        loadblpic(g, k);
        shell.ask(localtext(tr("The picture \"%1\" could not be used.").arg(path)), localtext(tr("Choose Picture")),
                  Buttons::OK);
        return;
    }
    // A picture that loads also switches that kind to the picture type.
    setcelltype(g, k, BLOCK_PICTURE);
    changed();
}

void ColoursDialog::restoredefaults() {
    Game& g = shell.g;
    resetappearance(g, DEFAULTPICTURE);
    // Reloads both pictures from the default paths and rebuilds brushes 0 and 1, so the grid and
    // the swatches show the defaults.
    for (int k = 1; k <= 2; k++) loadblpic(g, k);
    setblockbrush(g, 0);
    setblockbrush(g, 1);
    changed();
}

// QDialog::reject is not called, so Escape restores the defaults and leaves the dialog open.
void ColoursDialog::reject() { restoredefaults(); }

void ColoursDialog::takeradio() {
    for (int k = 1; k <= 2; k++)
        for (int t = BLOCK_SOLID; t <= BLOCK_PICTURE; t++)
            if (radio[k][t]->isChecked()) setcelltype(shell.g, k, t);
    shell.repaintGrid();
}

void ColoursDialog::accept() {
    takeradio();
    QDialog::accept();
}

// Closing the window is OK (the dialog's cancel is "Default").
void ColoursDialog::closeEvent(QCloseEvent* e) {
    takeradio();
    // Setting the result to Accepted makes exec() report this close as OK.
    setResult(QDialog::Accepted);
    e->accept();
}

void ColoursDialog::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    for (int k = 1; k <= 2; k++)
        for (int n = 0; n < 6; n++)
            if (QRect(patternbox(k, n), QSize(BOXSIZE, BOXSIZE)).contains(e->position().toPoint())) {
                setcellpattern(shell.g, k, n);
                changed();
                return;
            }
}

void ColoursDialog::paintEvent(QPaintEvent*) {
    const Game& g = shell.g;
    QPainter p(this);
    // Swatches, framed on their edge.
    for (int k = 0; k < 3; k++) {
        const QRect r = swatch(k);
        p.fillRect(r, res().blockbrush[k]);
        outline(p, r.left(), r.top(), r.right(), r.bottom());
    }
    for (int k = 1; k <= 2; k++) {
        // Pattern boxes, the selected one framed 2 pixels outside.
        for (int n = 0; n < 6; n++) {
            const QPoint at = patternbox(k, n);
            if (g.settings.blocktype[k] == BLOCK_PATTERN && g.settings.blocktypeinfo[k] == n)
                outline(p, at.x() - 2, at.y() - 2, at.x() + BOXSIZE + 1, at.y() + BOXSIZE + 1);
            p.fillRect(QRect(at, QSize(BOXSIZE, BOXSIZE)), Qt::white);
            outline(p, at.x(), at.y(), at.x() + BOXSIZE - 1, at.y() + BOXSIZE - 1);
            drawpattern(p, at.x(), at.y(), BOXSIZE, CELL_BLACK, n);
        }
        // The picture, 16 x 16 in a white framed box.
        const QRect r = preview(k);
        p.fillRect(r, Qt::white);
        outline(p, r.left(), r.top(), r.right(), r.bottom());
        const QPixmap& pic = res().blpic[k];
        // The picture is scaled to 16 x 16 and drawn 1 pixel in from the 18 x 18 frame.
        if (!pic.isNull()) p.drawPixmap(r.left() + 1, r.top() + 1, scaledpic(pic, BOXSIZE, BOXSIZE));
    }
}

void runColoursDialog(QWidget* parent, QtShell& shell) {
    ColoursDialog d(shell, parent);
    d.exec();
}

} // namespace tessels
