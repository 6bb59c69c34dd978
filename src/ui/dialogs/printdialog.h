// SPDX-License-Identifier: GPL-3.0-or-later
// The "Print Puzzle" dialog and its two outputs: one printed page through the
// platform's print dialog, and the layout bitmap saved as a BMP file.
#pragma once

#include "engine/model.h"

#include <QDialog>
#include <QImage>

#include <atomic>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tessels {

class QtShell;

// "Print Puzzle": puzzle or solution, "Outline clues", then Print, Save or Cancel.
class PrintPuzzleDialog : public QDialog {
    Q_OBJECT
public:
    PrintPuzzleDialog(QtShell& shell, QWidget* parent);

    QRadioButton* puzzleButton() const { return puzzle; }
    QRadioButton* solutionButton() const { return solution; }
    QCheckBox* outlineBox() const { return outlines; }
    QPushButton* printButton() const { return printbutton; }
    QPushButton* saveButton() const { return savebutton; }
    QPushButton* cancelButton() const { return cancelbutton; }

private:
    void store();
    void printclicked();
    void saveclicked();
    // Printing the solution of a random game asks first whether its score may go; false
    // when the player keeps it (nothing is printed, the dialog stays).
    bool mayprint();
    // A random game whose solution went out becomes an ordinary puzzle game (no score).
    void solutionshown();

    QtShell& shell;
    QRadioButton* puzzle;
    QRadioButton* solution;
    QCheckBox* outlines;
    QPushButton* printbutton;
    QPushButton* savebutton;
    QPushButton* cancelbutton;
};

// Opens "Print Puzzle" over `parent` (command Print Puzzle).
void runPrintDialog(QWidget* parent, QtShell& shell);

// The "Printing" dialog shown while a page is drawn on a worker thread: "Now Printing: "
// and Cancel. Any command from it (Cancel, closing it) abandons the job.
class PrintingDialog : public QDialog {
    Q_OBJECT
public:
    PrintingDialog(const QString& name, QWidget* parent);
    // Asked by the job between its steps, on its own thread.
    bool cancelled() const { return bprint.load() == 0; }
    QPushButton* cancelButton() const { return cancelbutton; }

protected:
    void reject() override;

private:
    std::atomic<int> bprint{1};
    QPushButton* cancelbutton;
};

// `printdirect`: the platform's print dialog over `parent` (no page range or
// selection, one copy); on OK prints one page of `grid` with printjob. True when
// the page was finished; a file that could not be written puts why in `error`.
bool printdirect(QWidget* parent, Game& g, const Grid& grid, QString* error = nullptr);
// The job after the print dialog: the "Printing" dialog, a document named after
// the puzzle, one page laid out to the printable area on a worker thread, from copies
// of the game and of `grid`. Output to a file is drawn in
// memory and replaces the file only when the page is done and every byte of it was
// written, so a cancelled or failed job leaves the older file and nothing else. True
// when the page was finished; a failed write puts why in `error`.
bool printjob(QWidget* parent, Game& g, QPrinter& printer, const Grid& grid, QString* error = nullptr);

// `savebmp`: asks for a file in "Save Layout As Bitmap" and writes `bitmap` to it as
// a BMP file, saying why when it cannot. True when the file was written.
bool savebmp(QWidget* parent, QtShell& shell, const QImage& bitmap);

} // namespace tessels
