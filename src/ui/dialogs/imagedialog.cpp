// SPDX-License-Identifier: GPL-3.0-or-later
// The "Create Game From Image" dialog.
#include "ui/dialogs/imagedialog.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "making/making.h"
#include "picture/picture.h"
#include "ui/dialogs.h"
#include "ui/dialogs/common.h"
#include "ui/dialogs/infodialog.h"
#include "ui/dialogs/randomdialog.h"
#include "ui/commands.h"
#include "ui/grid/paint.h"
#include "ui/grid/widgets.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"
#include "ui/verdict.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace tessels {

namespace {

// Sizes of the picture view and the preview grid, in pixels: the preview as large as the
// picture, so that it can be compared with it and its cells are seen.
constexpr int VIEWSIZE = 151;
constexpr int MINISIZE = 151;
// The smallest side of the mark on a cell where two solutions differ, so that it shows
// however small the cells are.
constexpr int DIFFERENCEMARK = 5;
// A cell of the preview where two solutions differ: red, light red where the preview is white.
const QColor LIGHTDIFFERENCECOLOUR(255, 170, 170);
// Width of the verdict line under the preview, which wraps longer verdicts.
constexpr int VERDICTWIDTH = 170;

// The Load dialog's filters. Metafiles keep their own filters so that picking one
// gets the message that says why it cannot be used.
const QStringList PICTUREFILTERS = {
    QT_TRANSLATE_NOOP("ImageDialog", "Supported File Types (*.bmp *.gif *.jpg *.jpeg *.ico *.png *.ppm *.pgm *.pbm)"),
    QT_TRANSLATE_NOOP("ImageDialog", "Bitmaps (*.bmp)"),
    QT_TRANSLATE_NOOP("ImageDialog", "GIF Files (*.gif)"),
    QT_TRANSLATE_NOOP("ImageDialog", "JPEG Files (*.jpg *.jpeg)"),
    QT_TRANSLATE_NOOP("ImageDialog", "Icons (*.ico)"),
    QT_TRANSLATE_NOOP("ImageDialog", "Enhanced Metafiles (*.emf)"),
    QT_TRANSLATE_NOOP("ImageDialog", "Windows Metafiles (*.wmf)"),
};



} // namespace

// --- The picture view ---

ImageView::ImageView(const ImagePicture& pic, QWidget* parent) : QWidget(parent), picture(pic) {
    setFixedSize(VIEWSIZE, VIEWSIZE);
}

QRect ImageView::drawnrect(QSize client, QSize pic) {
    if (pic.isEmpty()) return QRect();
    const int W = client.width(), H = client.height();
    const int pw = pic.width(), ph = pic.height();
    int w = W - 2, h = H - 2;
    if (pw > ph)
        h = int(double(ph) / double(pw) * (H - 2));
    else if (ph > pw)
        w = int(double(pw) / double(ph) * (W - 2));
    return QRect((W - 1 - w) / 2 + 1, (H - 1 - h) / 2 + 1, w, h);
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.fillRect(rect(), palette().window());
    dc.setPen(res().blackpen);
    DrawRect(dc, QRect(0, 0, width(), height()).adjusted(0, 0, -1, -1));
    if (picture.image.isNull()) {
        dc.setFont(res().MSSans8);
        dc.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, tr("No Image Loaded"));
        return;
    }
    const QRect r = drawnrect(size(), picture.image.size());
    showpicture(dc, picture.image, r.x(), r.y(), r.width(), r.height());
}

// --- The preview grid ---

ImageMiniGrid::ImageMiniGrid(const Grid& g, QWidget* parent) : QWidget(parent), grid(g) {
    setFixedSize(MINISIZE, MINISIZE);
}

void ImageMiniGrid::setsize(int columns, int rows) {
    nx = columns;
    ny = rows;
    update();
}

void ImageMiniGrid::setmarked(std::vector<int> cells) {
    marked = std::move(cells);
    update();
}

void ImageMiniGrid::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    const Resources& r = res();
    dc.fillRect(rect(), r.wgreybrush);
    if (nx <= 0 || ny <= 0) return;
    const int W = width(), H = height();
    const float c = std::min(float(W) / float(nx), float(H) / float(ny));
    const int ox = int((float(W - 1) - float(nx) * c) / 2), oy = int((float(H - 1) - float(ny) * c) / 2);
    const int gw = int(float(nx) * c), gh = int(float(ny) * c);
    dc.fillRect(QRect(ox, oy, gw, gh), r.whitebrush);
    for (int x = 0; x < nx; x++)
        for (int y = 0; y < ny; y++)
            if (grid[x][y] == CELL_BLACK) dc.fillRect(miniblockrect(size(), x, y, nx, ny, false), r.miniblockbrush);
    for (int i : marked) {
        if (i >= nx * ny) continue;
        const int x = i % nx, y = i / nx;
        const QRect cell = miniblockrect(size(), x, y, nx, ny, false);
        const QRect mark = cell.width() >= DIFFERENCEMARK && cell.height() >= DIFFERENCEMARK
                               ? cell
                               : QRect(0, 0, DIFFERENCEMARK, DIFFERENCEMARK).translated(cell.center() -
                                                                                      QPoint(DIFFERENCEMARK / 2, DIFFERENCEMARK / 2));
        dc.fillRect(mark, grid[x][y] == CELL_BLACK ? DIFFERENCECOLOUR : LIGHTDIFFERENCECOLOUR);
        if (mark != cell) { // a grown mark is outlined, so that a light one shows on white
            dc.setPen(DIFFERENCECOLOUR);
            dc.drawRect(mark.adjusted(0, 0, -1, -1));
        }
    }
    dc.setPen(r.blackpen);
    DrawRect(dc, RECT{ox, oy, std::min(ox + gw, W - 1), std::min(oy + gh, H - 1)});
}

// --- The dialog ---

ImageDialog::ImageDialog(QtShell& sh, QWidget* parent)
    : QDialog(parent), shell(sh), picture(sh.imagepicture()), previewgrid(std::make_unique<GridBox>()) {
    const Game& g = shell.g;
    setWindowTitle(tr("Create Game From Image"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addLayout(buildsizerow());
    layout->addLayout(buildpictures());
    layout->addLayout(buildticks());
    play = new QPushButton(tr("Play"), this);
    play->setDefault(true);
    edit = new QPushButton(tr("Edit"), this);
    save = new QPushButton(tr("Save"), this);
    cancel = newbutton(this, StandardButton::Cancel);
    layout->addLayout(centredrow({play, edit, save, cancel}));

    fixed = false;
    fixnow->hide();
    widthbox->setValue(g.xblocks);
    heightbox->setValue(g.yblocks);
    slider->setValue(std::clamp(g.settings.tolerance, 0, 100));
    fixbox->setChecked(g.settings.fixambigs != 0);
    invertbox->setChecked(g.settings.imageinvert != 0);
    connectcontrols();

    refreshlabel();
    for (QPushButton* b : {play, edit, save}) b->setEnabled(haspicture());
    initdialog(this);
}

// The grid size fields, the ratio button and Load.
QHBoxLayout* ImageDialog::buildsizerow() {
    auto* sizerow = new QHBoxLayout;
    widthbox = new SizeBox(this);
    heightbox = new SizeBox(this);
    ratiobutton = new QPushButton(tr("Original size ratio"), this);
    loadbutton = new QPushButton(tr("Load"), this);
    sizerow->addWidget(new QLabel(tr("Grid Size:"), this));
    sizerow->addWidget(widthbox);
    sizerow->addWidget(new QLabel(tr("by"), this));
    sizerow->addWidget(heightbox);
    sizerow->addWidget(ratiobutton);
    sizerow->addStretch();
    sizerow->addWidget(loadbutton);
    return sizerow;
}

// The picture beside the preview grid, its verdict line and Fix Now.
QHBoxLayout* ImageDialog::buildpictures() {
    auto* pictures = new QHBoxLayout;
    view = new ImageView(picture, this);
    minigrid = new ImageMiniGrid(previewgrid->cells, this);
    pictures->addStretch();
    pictures->addWidget(view);
    pictures->addSpacing(24);
    auto* right = new QVBoxLayout;
    right->addWidget(minigrid, 0, Qt::AlignHCenter);
    verdictlabel = new QLabel(this);
    verdictlabel->setObjectName("verdictline");
    verdictlabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    verdictlabel->setWordWrap(true);
    verdictlabel->setFixedWidth(VERDICTWIDTH);
    verdictlabel->setMinimumHeight(2 * verdictlabel->fontMetrics().height());
    right->addWidget(verdictlabel, 0, Qt::AlignHCenter);
    check = new VerdictCheck(this);
    connect(check, &VerdictCheck::changed, this, [this] {
        verdictlabel->setText(check->text());
        minigrid->setmarked(check->differences());
        // A fix changes nothing in a picture proved unique.
        if (check->unique()) fixnow->hide();
    });
    fixnow = new QPushButton(tr("Fix Now"), this);
    right->addWidget(fixnow, 0, Qt::AlignHCenter);
    right->addStretch();
    pictures->addLayout(right);
    pictures->addStretch();
    return pictures;
}

// Invert, Fix ambiguities and the tolerance slider.
QHBoxLayout* ImageDialog::buildticks() {
    auto* ticks = new QHBoxLayout;
    invertbox = new QCheckBox(tr("Invert"), this);
    fixbox = new QCheckBox(tr("Fix ambiguities"), this);
    ticks->addWidget(invertbox);
    ticks->addWidget(fixbox);
    ticks->addStretch();
    auto* tolerance = new QVBoxLayout;
    tolerancelabel = new QLabel(this);
    tolerancelabel->setAlignment(Qt::AlignCenter);
    slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName("Tolerance Track");
    slider->setRange(0, 100);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPageStep(0);
    slider->setFixedSize(140, 24);
    tolerance->addWidget(tolerancelabel);
    tolerance->addWidget(slider);
    ticks->addLayout(tolerance);
    return ticks;
}

// Every control to what it does.
void ImageDialog::connectcontrols() {
    connect(loadbutton, &QPushButton::clicked, this, &ImageDialog::choosefile);
    connect(ratiobutton, &QPushButton::clicked, this, &ImageDialog::keepproportions);
    connect(widthbox, &SizeBox::edited, this, &ImageDialog::rebuild);
    connect(heightbox, &SizeBox::edited, this, &ImageDialog::rebuild);
    connect(slider, &QSlider::valueChanged, this, &ImageDialog::refreshlabel);
    connect(invertbox, &QCheckBox::clicked, this, &ImageDialog::rebuild);
    connect(fixnow, &QPushButton::clicked, this, &ImageDialog::fixpreview);
    connect(play, &QPushButton::clicked, this, [this] { startpreview(false); });
    connect(edit, &QPushButton::clicked, this, [this] { startpreview(true); });
    connect(save, &QPushButton::clicked, this, &ImageDialog::savepreview);
}

ImageDialog::~ImageDialog() = default;

bool ImageDialog::haspicture() const { return !picture.bimage.isNull(); }

int ImageDialog::fieldwidth() const { return std::clamp(widthbox->typed(), 2, 99); }

int ImageDialog::fieldheight() const { return std::clamp(heightbox->typed(), 2, 99); }

void ImageDialog::refreshlabel() {
    tolerancelabel->setText(tr("Tolerance: %1%").arg(slider->value()));
    rebuild();
}

void ImageDialog::rebuild() {
    if (!haspicture()) return;
    nx = fieldwidth();
    ny = fieldheight();
    bitmaptogrid(picture.bimage, previewgrid->cells, nx, ny, slider->value(), invertbox->isChecked());
    minigrid->setsize(nx, ny);
    check->check(previewgrid->cells, nx, ny);
    fixnow->setVisible(!check->unique());
    fixbox->setEnabled(true);
    fixed = false;
}

void ImageDialog::keepproportions() {
    if (!haspicture()) return;
    int w = fieldwidth(), h = fieldheight();
    keepratio(picture.bimage.width(), picture.bimage.height(), w, h);
    widthbox->setValue(w);
    heightbox->setValue(h);
    rebuild();
}

void ImageDialog::choosefile() {
    QFileDialog dlg(this, tr("Open Picture File"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(qtext(shell.g.settings.imagedir));
    QStringList filters;
    for (const QString& f : PICTUREFILTERS) filters << QCoreApplication::translate("ImageDialog", qPrintable(f));
    dlg.setNameFilters(filters);
    dlg.selectNameFilter(filters.first());
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return;
    loadfile(dlg.selectedFiles().first());
}

bool ImageDialog::loadfile(const QString& path) {
    QImage decoded;
    if (!loadpicture(shell, path, decoded)) return false;
    picture.image = decoded;
    picture.bimage = pictobitmap(decoded);
    picture.path = path;
    setimagedir(shell.g, localtext(QFileInfo(path).absolutePath()));
    view->update();
    keepproportions();
    for (QPushButton* b : {play, edit, save}) b->setEnabled(true);
    return true;
}

bool ImageDialog::fixedcopy(Grid& out) {
    Game& g = shell.g;
    copygrid(out, previewgrid->cells);
    fixambiguities(g, nx, ny, out);
    return g.cancel == 0;
}

void ImageDialog::fixpreview() {
    if (!haspicture()) return;
    auto copy = std::make_unique<GridBox>();
    if (!fixedcopy(copy->cells)) return;
    bool changed = false;
    for (int x = 0; x < nx && !changed; x++)
        for (int y = 0; y < ny && !changed; y++) changed = copy->cells[x][y] != previewgrid->cells[x][y];
    copygrid(previewgrid->cells, copy->cells);
    // The verdict follows the fixed picture; Fix Now stays while a fix still changes it
    // (one that changed nothing would change nothing again) and the verdict is not unique.
    check->check(previewgrid->cells, nx, ny);
    fixnow->setVisible(changed && !check->unique());
    fixbox->setEnabled(false);
    fixed = true;
    minigrid->update();
}

bool ImageDialog::previewblank() const {
    for (int x = 0; x < nx; x++)
        for (int y = 0; y < ny; y++)
            if (previewgrid->cells[x][y] == CELL_BLACK) return false;
    return true;
}

void ImageDialog::startpreview(bool editor) {
    if (!haspicture()) return;
    Game& g = shell.g;
    // A number still being typed is settled as if the field had lost the focus.
    widthbox->interpretText();
    heightbox->interpretText();
    // A picture without a black cell has no clues: nothing to play.
    if (!editor && previewblank()) {
        shell.ask(localtext(QCoreApplication::translate("ImageDialog", BLANKREFUSAL)),
                  localtext(tr("Create Game From Image")), Buttons::OK);
        return;
    }
    auto grid = std::make_unique<GridBox>();
    if (fixbox->isChecked() && !fixed) {
        if (!fixedcopy(grid->cells)) return; // cancelled: nothing starts, the dialog stays
    } else {
        copygrid(grid->cells, previewgrid->cells);
    }
    // The game in progress is replaced in one go; only keeping the editor's drawing stops it.
    setimageoptions(g, slider->value(), fixbox->isChecked(), invertbox->isChecked());
    const bool started = editor ? editimage(g, grid->cells, nx, ny) : startimage(g, grid->cells, nx, ny);
    if (!started) return; // the editor's drawing was kept: the dialog stays
    accept();
}

void ImageDialog::savepreview() {
    if (!haspicture()) return;
    widthbox->interpretText();
    heightbox->interpretText();
    Game& g = shell.g;
    // The saved puzzle gets information of its own, entered first; the game in progress
    // keeps its own.
    const PuzzleInfo kept = g.info;
    clearnonoinfo(g);
    InfoDialog info(shell, true, this);
    info.sizeLabel()->setText(QString::asprintf("%i x %i", nx, ny));
    if (info.exec() == QDialog::Accepted) savepuzzledialog(this, shell, nx, ny, previewgrid->cells);
    setpuzzleinfo(g, kept);
}

void runImageDialog(QWidget* parent, QtShell& shell) {
    ImageDialog dialog(shell, parent);
    dialog.exec();
}

} // namespace tessels
