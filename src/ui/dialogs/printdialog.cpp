// SPDX-License-Identifier: GPL-3.0-or-later
// The "Print Puzzle" dialog, printing a page and saving the layout bitmap.
#include "ui/dialogs/printdialog.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "print/layout.h"
#include "ui/dialogs/common.h"
#include "ui/longjob.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/text.h"
#include "ui/utils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QPdfWriter>
#include <QVBoxLayout>

#include <memory>

namespace tessels {

// The initial state comes from the stored settings: printsol 1 checks solution (anything else
// checks puzzle), and printborder 1 checks outlines.
PrintPuzzleDialog::PrintPuzzleDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    setWindowTitle(tr("Print Puzzle"));
    auto* layout = new QVBoxLayout(this);
    puzzle = new QRadioButton(tr("Print puzzle"), this);
    solution = new QRadioButton(tr("Print solution"), this);
    outlines = new QCheckBox(tr("Outline clues"), this);
    (shell.g.settings.printsol == 1 ? solution : puzzle)->setChecked(true);
    outlines->setChecked(shell.g.settings.printborder == 1);
    layout->addWidget(puzzle);
    layout->addWidget(solution);
    layout->addSpacing(6);
    layout->addWidget(outlines);
    auto* buttons = new QHBoxLayout;
    printbutton = new QPushButton(tr("Print"), this);
    savebutton = new QPushButton(tr("Save"), this);
    cancelbutton = newbutton(this, StandardButton::Cancel);
    // Print is the default, so Enter prints; focus starts on the checked radio button.
    printbutton->setDefault(true);
    buttons->addWidget(printbutton);
    buttons->addWidget(savebutton);
    buttons->addWidget(cancelbutton);
    layout->addLayout(buttons);
    connect(printbutton, &QPushButton::clicked, this, &PrintPuzzleDialog::printclicked);
    connect(savebutton, &QPushButton::clicked, this, &PrintPuzzleDialog::saveclicked);
    initdialog(this, solution->isChecked() ? solution : puzzle);
}

// Called first by both actions, so mayprint and solutionshown read the choice just made rather
// than the old settings.
void PrintPuzzleDialog::store() {
    setprintoptions(shell.g, solution->isChecked(), outlines->isChecked());
}

// If the forfeit is refused, the dialog stays open. A failure with an empty reason, such as a
// cancelled print dialog, shows nothing. Either way the dialog then closes.
void PrintPuzzleDialog::printclicked() {
    store();
    if (!mayprint()) return;
    QString reason;
    if (printdirect(this, shell.g, printgrid(shell.g), &reason))
        solutionshown();
    else if (!reason.isEmpty())
        shell.ask(localtext(tr("The page could not be written.\n\n%1").arg(reason)), localtext(tr("Print")), Buttons::OK);
    accept();
}

void PrintPuzzleDialog::saveclicked() {
    store();
    if (!mayprint()) return;
    // The whole layout is rendered into an image using the Arial8 font from the resources.
    const QImage hbm = print(shell.g, printgrid(shell.g), res().Arial8);
    // The solution counts as shown only when the file was really saved.
    if (savebmp(this, shell, hbm)) solutionshown();
    accept();
}

// Printing only the puzzle never asks; printing the solution goes through mayforfeit with
// Forfeit::PrintSolution.
bool PrintPuzzleDialog::mayprint() { return shell.g.settings.printsol != 1 || mayforfeit(shell.g, Forfeit::PrintSolution); }

// solutionprinted is only called when the solution was chosen.
void PrintPuzzleDialog::solutionshown() {
    if (shell.g.settings.printsol == 1) solutionprinted(shell.g);
}

void runPrintDialog(QWidget* parent, QtShell& shell) {
    PrintPuzzleDialog dialog(shell, parent);
    dialog.exec();
}

PrintingDialog::PrintingDialog(const QString& name, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Printing"));
    // Application-modal, so the rest of the program takes no input while the job runs.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Now Printing: %1").arg(name), this));
    cancelbutton = newbutton(this, StandardButton::Cancel);
    layout->addWidget(cancelbutton, 0, Qt::AlignHCenter);
    initdialog(this);
}

// Cancel or Escape zeroes bprint before the normal close.
void PrintingDialog::reject() {
    bprint = 0;
    QDialog::reject();
}

bool printdirect(QWidget* parent, Game& g, const Grid& grid, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(qtext(g.info.name.c_str()));
    printer.setCopyCount(1);
    // The system print dialog is parented to parent's top-level window, or to none when parent is
    // null.
    QPrintDialog dialog(&printer, parent ? parent->window() : nullptr);
    dialog.setWindowTitle(QCoreApplication::translate("PrintPuzzle", "Print"));
    // PrintToFile lets the user pick a file, which printjob detects through a non-empty
    // outputFileName.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // A cancelled system dialog returns false and leaves error untouched, so the caller reports
    // nothing.
    if (dialog.exec() != QDialog::Accepted) return false;
    return printjob(parent, g, printer, grid, error);
}

bool printjob(QWidget* parent, Game& g, QPrinter& printer, const Grid& grid, QString* error) {
    const QString name = qtext(g.info.name.c_str());
    printer.setDocName(name);
    // Output to a file is drawn in memory and written only when the page is done, through
    // a write that checks every byte (the printer's own file output reports no write error).
    const QString target = printer.outputFileName();
    QBuffer pdfbytes;
    std::unique_ptr<QPdfWriter> pdf;
    // A PDF writer over the in-memory buffer is made only for file output; otherwise drawing goes
    // straight to the printer.
    if (!target.isEmpty()) {
        pdfbytes.open(QIODevice::WriteOnly);
        pdf = pdfwriter(&pdfbytes, printer.pageLayout(), printer.resolution(), name);
    }
    // The page is drawn from copies: the windows go on while it prints.
    struct Copies {
        Game game;
        Grid cells;
    };
    auto copies = std::make_unique<Copies>();
    copies->game = g;
    copygrid(copies->cells, grid);
    PrintingDialog printing(name, parent);
    bool done = false;
    runlongjob(
        [&] {
            QPainter dc;
            // done stays false if Cancel was pressed before the start or if begin fails.
            done = !printing.cancelled() && (pdf ? dc.begin(pdf.get()) : dc.begin(&printer));
            // printpage receives a callback, so it can stop when the printing dialog is cancelled.
            if (done) done = printpage(dc, copies->game, copies->cells, [&printing] { return !printing.cancelled(); });
            // Only a real printer job is aborted; a PDF buffer is simply never written out.
            if (!done && dc.isActive() && !pdf) printer.abort();
            // end() runs even after a failed drawing, so the painter is never left active; both
            // the drawing and end must succeed.
            if (dc.isActive()) done = dc.end() && done;
        },
        &printing, 0);
    printing.hide();
    if (done && pdf) {
        // The writer is destroyed before pdfbytes.data() is read. The bytes then go to the chosen
        // file in one write, and a failed write sets error and returns false.
        pdf.reset();
        done = writefilebytes(target, pdfbytes.data(), error);
    }
    return done;
}

bool savebmp(QWidget* parent, QtShell& shell, const QImage& bitmap) {
    Game& g = shell.g;
    QFileDialog dialog(parent, QCoreApplication::translate("PrintPuzzle", "Save Layout As Bitmap"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QCoreApplication::translate("PrintPuzzle", "Bitmap (*.bmp)")});
    dialog.setDefaultSuffix("bmp");
    const QString dir = qtext(g.settings.imagedir.c_str());
    // An empty imagedir falls back to the current directory.
    dialog.setDirectory(dir.isEmpty() ? QDir::currentPath() : dir);
    // Slashes in the puzzle name become underscores, so it stays a single file name: "A/B" is
    // proposed as "A_B.bmp".
    if (!g.info.name.empty()) dialog.selectFile(qtext(g.info.name.c_str()).replace('/', '_') + ".bmp");
    // Cancelling the file dialog returns false without any message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString path = dialog.selectedFiles().first();
    QString reason;
    if (savebmpfile(bitmap, path, &reason)) return true;
    QString text = QCoreApplication::translate("PrintPuzzle", "The bitmap \"%1\" could not be written.").arg(QFileInfo(path).fileName());
    // The reason, when one is given, follows the message after a blank line.
    if (!reason.isEmpty()) text += "\n\n" + reason;
    shell.ask(localtext(text), localtext(QCoreApplication::translate("PrintPuzzle", "Save Layout As Bitmap")), Buttons::OK);
    return false;
}

} // namespace tessels
