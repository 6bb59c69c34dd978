// SPDX-License-Identifier: GPL-3.0-or-later
// The "Colour Options" dialog: the grid background colour and, for blocks and for
// blank markers, a solid colour, one of six patterns or a picture. Every change
// takes effect at once; "Default" (also Escape) restores the defaults and stays open.
#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace tessels {

class QtShell;

class ColoursDialog : public QDialog {
    Q_OBJECT
public:
    ColoursDialog(QtShell& shell, QWidget* parent);

    // Top-left corner of pattern box n (0..5) of kind k (1 blocks, 2 blank markers).
    static QPoint patternbox(int k, int n);
    // Swatch of kind k (0 background, 1, 2) and picture preview of kind 1 or 2.
    static QRect swatch(int k);
    static QRect preview(int k);
    // Left edge of the swatches and patterns: 135, or more when a translated text left of
    // them needs it.
    static int column();

    QPushButton* colourButton(int k) const { return colourbtn[k]; }
    QPushButton* pictureButton(int k) const { return picturebtn[k]; }
    // Radio button of kind k for blocktype t (BLOCK_SOLID .. BLOCK_PICTURE).
    QRadioButton* typeButton(int k, int t) const { return radio[k][t]; }
    QPushButton* okButton() const { return ok; }
    QPushButton* defaultButton() const { return defaults; }

    // "Default": the default colours, pictures and kinds; the dialog stays open.
    void restoredefaults();
    // Escape acts as "Default".
    void reject() override;
    // OK and closing the window take the kinds from the radio buttons.
    void accept() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildblockgroup(int k, int buttonx, int buttonw, int width);
    void choosecolour(int k);
    void choosepicture(int k);
    // Checks the radio buttons of blocktype[1] and blocktype[2].
    void checkradio();
    // Sets blocktype[1] and blocktype[2] from the checked radio buttons.
    void takeradio();
    // The grid window and this dialog show the current values.
    void changed();

    QtShell& shell;
    QPushButton* colourbtn[3] = {};
    QPushButton* picturebtn[3] = {};
    QRadioButton* radio[3][4] = {};
    QPushButton* ok = nullptr;
    QPushButton* defaults = nullptr;
};

void runColoursDialog(QWidget* parent, QtShell& shell);

} // namespace tessels
