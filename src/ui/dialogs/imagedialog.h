// SPDX-License-Identifier: GPL-3.0-or-later
// The "Create Game From Image" dialog: a picture file sampled into a black and
// white grid at a chosen size and tolerance, previewed beside the picture, then
// played, edited or saved as a puzzle file. The last picture loaded stays with the
// shell for the whole run, so reopening the dialog shows it again.
#pragma once

#include "engine/model.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <memory>
#include <vector>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace tessels {

class QtShell;
class SizeBox;
class VerdictCheck;

// The picture of the dialog: as decoded (drawn in the picture view) and its opaque
// bitmap copy (sampled into the preview). Both null until a picture was loaded.
struct ImagePicture {
    QImage image;
    QImage bimage;
    QString path; // the file it came from
};

// The picture view: the loaded picture scaled into the view keeping its shape,
// inside a 1-pixel frame, or "No Image Loaded".
class ImageView : public QWidget {
    Q_OBJECT
public:
    ImageView(const ImagePicture& picture, QWidget* parent);
    // Where the picture is drawn in a view of `client` pixels; empty without a picture.
    static QRect drawnrect(QSize client, QSize picture);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const ImagePicture& picture;
};

// The preview grid: the nx x ny cells of the preview scaled into the window, square
// cells, black cells in the mini grid's block colour, a black outline.
class ImageMiniGrid : public QWidget {
    Q_OBJECT
public:
    ImageMiniGrid(const Grid& grid, QWidget* parent);
    void setsize(int nx, int ny);
    // Cells (y * nx + x) shown in red (light red when white), at least a few pixels wide
    // however small the cells: where two solutions of the preview differ.
    void setmarked(std::vector<int> cells);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Grid& grid;
    int nx = 0, ny = 0;
    std::vector<int> marked;
};

class ImageDialog : public QDialog {
    Q_OBJECT
public:
    ImageDialog(QtShell& shell, QWidget* parent);
    ~ImageDialog() override;

    // Decodes the picture at `path` and, when that worked, makes it the dialog's
    // picture: its folder becomes imagedir, the size keeps its proportions and the
    // preview is rebuilt. On failure the reason is shown in a message box captioned
    // "Error" and the previous picture stays. True when the picture was loaded.
    bool loadfile(const QString& path);

    // The preview grid (valid over previewwidth() x previewheight()) and its state.
    const Grid& preview() const { return previewgrid->cells; }
    int previewwidth() const { return nx; }
    int previewheight() const { return ny; }
    bool isfixed() const { return fixed; }
    // What Play says to a preview without a black cell, which it refuses.
    static constexpr const char* BLANKREFUSAL =
        QT_TRANSLATE_NOOP("ImageDialog",
                          "The picture has no black cells at this tolerance, so its puzzle would have no clues.\n\n"
                          "Move the tolerance slider or tick Invert.");

    SizeBox* widthBox() const { return widthbox; }
    SizeBox* heightBox() const { return heightbox; }
    QSlider* toleranceSlider() const { return slider; }
    QLabel* toleranceLabel() const { return tolerancelabel; }
    QCheckBox* invertBox() const { return invertbox; }
    QCheckBox* fixBox() const { return fixbox; }
    QPushButton* loadButton() const { return loadbutton; }
    QPushButton* ratioButton() const { return ratiobutton; }
    QPushButton* fixNowButton() const { return fixnow; }
    QPushButton* playButton() const { return play; }
    QPushButton* editButton() const { return edit; }
    QPushButton* saveButton() const { return save; }
    QPushButton* cancelButton() const { return cancel; }
    ImageView* pictureView() const { return view; }
    ImageMiniGrid* previewGrid() const { return minigrid; }
    // The verdict line under the preview and the check of the preview behind it.
    QLabel* verdictLabel() const { return verdictlabel; }
    VerdictCheck* verdict() const { return check; }

private:
    struct GridBox { Grid cells = {}; };

    // The rows of the dialog, top to bottom, and the wiring of their controls.
    QHBoxLayout* buildsizerow();
    QHBoxLayout* buildpictures();
    QHBoxLayout* buildticks();
    void connectcontrols();

    // "Load": the file dialog "Open Picture File" in imagedir, then loadfile.
    void choosefile();
    // "Original size ratio": the height from the width, keeping the picture's shape.
    void keepproportions();
    // Samples the picture at the fields' size, the slider and Invert into the preview.
    void rebuild();
    // "Tolerance: %i%%", then a rebuild.
    void refreshlabel();
    // "Fix Now": cleans the preview of ambiguities; a cancelled fix changes nothing.
    void fixpreview();
    // Play or Edit: takes the settings and starts the preview as a game or in the
    // editor, then closes. A cancelled fix starts nothing and leaves the dialog open.
    void startpreview(bool editor);
    // "Save": the preview as a puzzle file, with its information asked first.
    void savepreview();
    // The size the fields stand for (what they settle on when left).
    int fieldwidth() const;
    int fieldheight() const;
    bool haspicture() const;
    // True when no cell of the preview is black.
    bool previewblank() const;
    // The ambiguity fix on a copy of the preview; false (and `out` unusable) when cancelled.
    bool fixedcopy(Grid& out);

    QtShell& shell;
    ImagePicture& picture;
    std::unique_ptr<GridBox> previewgrid;
    int nx = 0, ny = 0;
    bool fixed = false;

    SizeBox* widthbox;
    SizeBox* heightbox;
    QPushButton* ratiobutton;
    QPushButton* loadbutton;
    QLabel* tolerancelabel;
    QSlider* slider;
    ImageView* view;
    ImageMiniGrid* minigrid;
    QLabel* verdictlabel;
    VerdictCheck* check;
    QCheckBox* invertbox;
    QCheckBox* fixbox;
    QPushButton* fixnow;
    QPushButton* play;
    QPushButton* edit;
    QPushButton* save;
    QPushButton* cancel;
};

// Opens "Create Game From Image" modally over `parent`.
void runImageDialog(QWidget* parent, QtShell& shell);

} // namespace tessels
