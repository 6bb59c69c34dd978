// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Puzzle": its choices, Save and Print with their cancel paths, and the
// random game that stops counting once its solution went out.
#include "print/layout.h"
#include "ui/dialogs/printdialog.h"
#include "support/fakeshell.h"
#include "ui/dialogs_support.h"

#include "engine/engine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessels {
namespace {

struct RecordingShell : QtShell {
    using QtShell::QtShell;
    std::vector<std::string> asked;
    Answer reply = Answer::OK; // the answer to every question
    Answer ask(const std::string& text, const std::string& caption, Buttons) override {
        asked.push_back(caption + ": " + text);
        return reply;
    }
};

// Asked before the solution of a random game goes out.
const std::string GIVEUP = "Print Puzzle: Printing the solution gives up the score for this game. Continue?";

struct PrintWorld : DialogWorld {
    RecordingShell rec{*g};
    PrintWorld() {
        g->shell = &rec;
        setgrid(*g, g->realblock, {"#.#", "##."});
        g->info.name = "Little";
    }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

// A random game whose pictures go to the test's folder, with the Print Puzzle dialog
// shown on it; `printsol` is the stored choice the dialog opens with.
struct RandomPrint : PrintWorld {
    std::unique_ptr<PrintPuzzleDialog> dialog;
    explicit RandomPrint(int printsol = 0) {
        g->settings.imagedir = dir.path().toStdString();
        g->playing = PLAY_RANDOM;
        g->settings.printsol = printsol;
        dialog = std::make_unique<PrintPuzzleDialog>(rec, nullptr);
        dialog->show();
    }
};

// The first file or print dialog of a process can take seconds to come up on a loaded machine.
constexpr int SLOWDIALOG = 20000;

// A click on the button's label, which is all of it that takes clicks.
void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2)); }

// Answers the next file dialog with `name` in the dialog's folder, or cancels it
// when empty; with `replace`, says Yes to the question whether to replace the file.
void answerfiledialog(const QString& name, QString* title = nullptr, bool replace = false) {
    whenmodal([name, title, replace](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        if (title) *title = dlg->windowTitle();
        if (name.isEmpty()) {
            dlg->reject();
            return;
        }
        if (replace)
            whenmodal([](QWidget* box) {
                if (QPushButton* yes = buttonof(box, "Yes")) yes->click();
            }, dlg, SLOWDIALOG);
        dlg->selectFile(name);
        static_cast<QDialog*>(dlg)->accept(); // as the dialog's Save button does
    }, nullptr, SLOWDIALOG);
}

TEST(PrintPuzzleDialog, OpensWithTheStoredChoicesAndCancelKeepsThem) {
    struct Case { int printsol, printborder; };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{1, 0}}) {
        PrintWorld w;
        w.g->settings.printsol = c.printsol;
        w.g->settings.printborder = c.printborder;
        PrintPuzzleDialog d(w.rec, nullptr);
        EXPECT_EQ(d.windowTitle(), "Print Puzzle");
        EXPECT_EQ(d.solutionButton()->isChecked(), c.printsol == 1);
        EXPECT_EQ(d.puzzleButton()->isChecked(), c.printsol != 1);
        EXPECT_EQ(d.outlineBox()->isChecked(), c.printborder == 1);
        EXPECT_EQ(d.puzzleButton()->text(), "Print puzzle");
        EXPECT_EQ(d.solutionButton()->text(), "Print solution");
        EXPECT_EQ(d.outlineBox()->text(), "Outline clues");
        d.show();
        click(c.printsol ? d.puzzleButton() : d.solutionButton());
        click(d.outlineBox());
        QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(w.g->settings.printsol, c.printsol);
        EXPECT_EQ(w.g->settings.printborder, c.printborder);
        EXPECT_TRUE(w.files().isEmpty());
    }
}

TEST(PrintPuzzleDialog, SaveWritesTheLayoutBitmap) {
    RandomPrint w;
    PrintPuzzleDialog& d = *w.dialog;
    click(d.solutionButton());
    click(d.outlineBox());
    QString title;
    answerfiledialog("layout", &title); // the default extension is added
    QTest::mouseClick(d.saveButton(), Qt::LeftButton);
    EXPECT_EQ(title, "Save Layout As Bitmap");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.g->settings.printsol, 1);
    EXPECT_EQ(w.g->settings.printborder, 1);
    QImage saved(w.file("layout.bmp"), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(84, 52));
    EXPECT_EQ(saved.pixel(8, 8), qRgb(31, 31, 31));          // the solution
    EXPECT_EQ(saved.pixel(1, 34), qRgb(127, 127, 127));       // an outline
    EXPECT_EQ(w.files(), QStringList{"layout.bmp"});
    EXPECT_EQ(w.g->playing, PLAY_PUZZLE); // the solution went out: no score for this game
    EXPECT_EQ(w.rec.asked, std::vector<std::string>{GIVEUP});
}

// Cancel at the question prints and saves nothing; the dialog stays and the game keeps its score.
TEST(PrintPuzzleDialog, KeepingTheScoreSendsNothingOut) {
    RandomPrint w;
    PrintPuzzleDialog& d = *w.dialog;
    w.rec.reply = Answer::Cancel;
    click(d.solutionButton());
    for (QPushButton* b : {d.saveButton(), d.printButton()}) {
        SCOPED_TRACE(b->text().toStdString());
        w.rec.asked.clear();
        auto shown = std::make_shared<bool>(false);
        whenmodal([shown](QWidget* m) { *shown = true; m->close(); }, &d, 300);
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(350);
        EXPECT_FALSE(*shown) << "no file or print dialog";
        EXPECT_EQ(w.rec.asked, std::vector<std::string>{GIVEUP});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w.g->playing, PLAY_RANDOM);
        EXPECT_EQ(w.g->solutionprinted, 0);
        EXPECT_TRUE(w.files().isEmpty());
    }
}

TEST(PrintPuzzleDialog, SaveReplacesAnOlderFile) {
    PrintWorld w;
    w.g->settings.imagedir = w.dir.path().toStdString();
    w.writefile(w.file("old.bmp"), "not a bitmap");
    PrintPuzzleDialog d(w.rec, nullptr);
    d.show();
    answerfiledialog("old.bmp", nullptr, true);
    QTest::mouseClick(d.saveButton(), Qt::LeftButton);
    QImage saved(w.file("old.bmp"), "BMP");
    EXPECT_EQ(saved.size(), QSize(84, 52));
    EXPECT_EQ(w.files(), QStringList{"old.bmp"});
}

TEST(PrintPuzzleDialog, CancelledSaveWritesNothingAndKeepsTheGameRandom) {
    RandomPrint w;
    PrintPuzzleDialog& d = *w.dialog;
    click(d.solutionButton());
    answerfiledialog("");
    QTest::mouseClick(d.saveButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.g->settings.printsol, 1); // the choice stays stored
    EXPECT_TRUE(w.files().isEmpty());
    EXPECT_EQ(w.rec.asked, std::vector<std::string>{GIVEUP}) << "no error";
    EXPECT_EQ(w.g->playing, PLAY_RANDOM);
}

TEST(PrintPuzzleDialog, SavingThePuzzleKeepsTheGameRandom) {
    RandomPrint w;
    PrintPuzzleDialog& d = *w.dialog;
    answerfiledialog("puzzle.bmp");
    QTest::mouseClick(d.saveButton(), Qt::LeftButton);
    EXPECT_EQ(w.files(), QStringList{"puzzle.bmp"});
    EXPECT_EQ(w.g->playing, PLAY_RANDOM);
}

TEST(PrintPuzzleDialog, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    RandomPrint w(1);
    PrintPuzzleDialog& d = *w.dialog;
    // A link into a folder that does not exist: the dialog takes the name (nothing is
    // there), the file cannot be made (root may write anywhere else).
    const QString name = "layout.bmp";
    ASSERT_TRUE(QFile::link("missing/layout.bmp", w.file(name)));
    answerfiledialog(name);
    QTest::mouseClick(d.saveButton(), Qt::LeftButton);
    ASSERT_EQ(w.rec.asked.size(), 2u);
    EXPECT_EQ(w.rec.asked[0], GIVEUP);
    const std::string expected = "Save Layout As Bitmap: The bitmap \"layout.bmp\" could not be written.\n\n";
    EXPECT_EQ(w.rec.asked[1].rfind(expected, 0), 0u) << w.rec.asked[1];
    EXPECT_TRUE(w.files().isEmpty());
    EXPECT_TRUE(QFileInfo(w.file(name)).isSymLink()); // still the link, and nothing made where it points
    EXPECT_FALSE(QDir(w.dir.path()).exists("missing"));
    EXPECT_EQ(w.g->playing, PLAY_RANDOM);
}

TEST(PrintPuzzleDialog, FinishingARandomGameAfterItsSolutionWasSavedEarnsNoScore) {
    RandomPrint w(1);
    answerfiledialog("solution.bmp");
    QTest::mouseClick(w.dialog->saveButton(), Qt::LeftButton);
    w.dialog.reset();
    ASSERT_EQ(w.g->playing, PLAY_PUZZLE);
    // Solve it under a recording shell: the puzzle congratulation, no high-score entry.
    FakeShell fake;
    w.g->shell = &fake;
    initclues(*w.g, w.g->realblock, w.g->vclues, w.g->hclues, true);
    for (int x = 0; x < w.g->xblocks; x++)
        for (int y = 0; y < w.g->yblocks; y++) w.g->block[x][y] = w.g->realblock[x][y] ? CELL_BLACK : CELL_MARKED;
    const std::string before = w.g->records.hiscore[19].name.str();
    EXPECT_EQ(checkpattern(*w.g), 1);
    ASSERT_EQ(fake.congrats.size(), 1u);
    EXPECT_EQ(fake.congrats[0].scoreLine, "No score: the solution was printed.\n\n");
    EXPECT_EQ(w.g->highscore, -1);
    EXPECT_EQ(w.g->records.hiscore[19].name.str(), before);
    w.g->shell = &w.rec;
}

// A printer writing a PDF file, as Qt's "Print to File (PDF)" gives it.
void pdfprinter(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

int pdfpages(const QString& path) {
    QProcess p;
    p.start("pdfinfo", {path});
    if (!p.waitForFinished(10000)) return -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

TEST(PrintJob, PrintsOnePageToAPdfNamedAfterThePuzzle) {
    PrintWorld w;
    QPrinter printer(QPrinter::HighResolution);
    pdfprinter(printer, w.file("page.pdf"));
    EXPECT_TRUE(printjob(nullptr, *w.g, printer, w.g->realblock));
    EXPECT_EQ(printer.docName(), "Little");
    EXPECT_EQ(w.files(), QStringList{"page.pdf"}); // nothing left aside
    EXPECT_EQ(pdfpages(w.file("page.pdf")), 1);
}

TEST(PrintJob, CancelInThePrintingDialogAbandonsTheJobAndKeepsAnOlderFile) {
    PrintWorld w;
    w.writefile(w.file("page.pdf"), "older");
    QPrinter printer(QPrinter::HighResolution);
    pdfprinter(printer, w.file("page.pdf"));
    QString title, text;
    whenmodal([&](QWidget* d) {
        title = d->windowTitle();
        if (auto* label = d->findChild<QLabel*>()) text = label->text();
        QPushButton* cancel = buttonof(d, "Cancel");
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    });
    EXPECT_FALSE(printjob(nullptr, *w.g, printer, w.g->realblock));
    EXPECT_EQ(title, "Printing");
    EXPECT_EQ(text, "Now Printing: Little");
    QFile f(w.file("page.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "older");
    EXPECT_EQ(w.files(), QStringList{"page.pdf"});
}

// Print to a file on a disk that fills up (a 2 KB file-size limit in a child process, with
// the signal it raises ignored): the job fails with the system's reason, and the older file
// stays whole with nothing left beside it.
TEST(PrintJob, AFullDiskFailsTheJobAndKeepsTheOlderFile) {
    PrintWorld w;
    w.writefile(w.file("page.pdf"), "older");
    int reasonpipe[2];
    ASSERT_EQ(::pipe(reasonpipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small = {2048, 2048};
        ::setrlimit(RLIMIT_FSIZE, &small);
        QPrinter printer(QPrinter::HighResolution);
        pdfprinter(printer, w.file("page.pdf"));
        QString reason;
        const bool done = printjob(nullptr, *w.g, printer, w.g->realblock, &reason);
        const QByteArray text = reason.toUtf8();
        (void)!::write(reasonpipe[1], text.constData(), size_t(text.size()));
        ::_exit(done ? 0 : 1);
    }
    ::close(reasonpipe[1]);
    char said[256] = {};
    (void)!::read(reasonpipe[0], said, sizeof said - 1);
    ::close(reasonpipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(QString(said), QString("cannot write the file: ") + std::strerror(EFBIG));
    QFile f(w.file("page.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "older");
    EXPECT_EQ(w.files(), QStringList{"page.pdf"});
}

TEST(PrintJob, PrintToFileInThePrintDialogWritesOnePage) {
    RandomPrint w;
    PrintPuzzleDialog& d = *w.dialog;
    click(d.solutionButton());
    const QString path = w.file("printed.pdf");
    bool chosen = false;
    whenmodal([&](QWidget* p) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(p), nullptr);
        // Qt's own dialog: the printer list, then the output file of "Print to File (PDF)".
        auto* printers = p->findChild<QComboBox*>("printers");
        auto* filename = p->findChild<QLineEdit*>("filename");
        ASSERT_NE(printers, nullptr);
        ASSERT_NE(filename, nullptr);
        const int pdf = printers->findText("Print to File (PDF)");
        ASSERT_GE(pdf, 0);
        printers->setCurrentIndex(pdf);
        filename->setText(path);
        chosen = true;
        static_cast<QDialog*>(p)->accept();
    }, nullptr, SLOWDIALOG);
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(pdfpages(path), 1);
    EXPECT_EQ(w.files(), QStringList{"printed.pdf"});
    EXPECT_EQ(w.g->playing, PLAY_PUZZLE); // the solution was printed
}

TEST(PrintJob, CancelledPrintDialogPrintsNothingAndKeepsTheGameRandom) {
    RandomPrint w;
    PrintPuzzleDialog& d = *w.dialog;
    click(d.solutionButton());
    QString title;
    whenmodal([&](QWidget* p) {
        title = p->metaObject()->className();
        p->close();
    }, nullptr, SLOWDIALOG);
    QTest::mouseClick(d.printButton(), Qt::LeftButton);
    EXPECT_TRUE(title.contains("PrintDialog")) << title.toStdString();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.g->settings.printsol, 1);
    EXPECT_EQ(w.g->playing, PLAY_RANDOM);
    EXPECT_TRUE(w.files().isEmpty());
}

} // namespace
} // namespace tessels
