// SPDX-License-Identifier: GPL-3.0-or-later
// The "Load Tessel" puzzle library.
#include "ui/dialogs/librarydialog.h"

#include "engine/engine.h"
#include "files/files.h"
#include "files/nonpuzzle.h"
#include "making/making.h"
#include "ui/dialogs.h"
#include "ui/dialogs/common.h"
#include "ui/nonfiles.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace tessels {

namespace {

// The web puzzle library. Until the project has a page of its own this is the
// index of the help folder beside the program.
constexpr const char* WEBLIBRARY = "rodevadi.ziv/index.htm";

QLabel* previewlabel(QWidget* parent, int lines) {
    auto* l = new QLabel(parent);
    l->setWordWrap(lines > 1);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMinimumHeight(l->fontMetrics().lineSpacing() * lines);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

LibraryDialog::LibraryDialog(QtShell& sh, QWidget* parent, bool mg) : QDialog(parent), shell(sh), minegram(mg) {
    openurl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    setWindowTitle(tr("Load Tessel"));
    auto* layout = new QHBoxLayout(this);

    files = new QListWidget(this);
    files->setFixedWidth(150);
    files->setMinimumHeight(320);
    layout->addWidget(files);

    auto* right = new QVBoxLayout;
    right->addWidget(buildpreviewframe(), 1);


    right->addWidget(buildfileframe());

    auto* buttons = new QHBoxLayout;
    play = new QPushButton(tr("Play"), this);
    edit = new QPushButton(tr("Edit"), this);
    cancel = newbutton(this, StandardButton::Cancel);
    for (QPushButton* b : {play, edit, cancel}) buttons->addWidget(b);
    right->addLayout(buttons);
    layout->addLayout(right, 1);
    setMinimumWidth(390);

    connectcontrols();

    fill();
    // The list takes the keyboard on the puzzle in play (else the first): the arrows choose,
    // Enter plays (or edits, in the editor).
    QPushButton* first = shell.g.playing == PLAY_EDITOR ? edit : play;
    first->setDefault(true);
    if (files->count() > 0 && files->selectedItems().isEmpty()) {
        const QList<QListWidgetItem*> same = files->findItems(qtext(shell.g.info.file), Qt::MatchExactly);
        files->setCurrentItem(same.isEmpty() ? files->item(0) : same.first());
    }
    initdialog(this, files->count() > 0 ? static_cast<QWidget*>(files) : first);
}

// The preview of the chosen puzzle: name, size, difficulty, author, comment, best time.
QGroupBox* LibraryDialog::buildpreviewframe() {
    auto* previewframe = new QGroupBox(this);
    auto* pv = new QVBoxLayout(previewframe);
    name = previewlabel(previewframe, 1);
    name->setFont(res().ArialB10);
    size = previewlabel(previewframe, 1);
    difficulty = previewlabel(previewframe, 1);
    author = previewlabel(previewframe, 2);
    comment = previewlabel(previewframe, 3);
    besttime = previewlabel(previewframe, 1);
    for (QLabel* l : {name, size, difficulty, author, comment, besttime}) pv->addWidget(l);
    pv->addStretch();
    return previewframe;
}

// Add to list, Delete file and the web library: they never take Enter.
QGroupBox* LibraryDialog::buildfileframe() {
    auto* fileframe = new QGroupBox(this);
    auto* fv = new QVBoxLayout(fileframe);
    add = new QPushButton(tr("Add to list"), fileframe);
    remove = new QPushButton(tr("Delete file"), fileframe);
    web = new QPushButton(tr("Web Tessel Library"), fileframe);
    for (QPushButton* b : {add, remove, web}) {
        b->setAutoDefault(false);
        fv->addWidget(b);
    }
    return fileframe;
}

// Every control to what it does.
void LibraryDialog::connectcontrols() {
    connect(files, &QListWidget::itemSelectionChanged, this, &LibraryDialog::preview);
    connect(files, &QListWidget::itemDoubleClicked, this,
            [this] { start(shell.g.playing == PLAY_EDITOR); });
    connect(play, &QPushButton::clicked, this, [this] { start(false); });
    connect(edit, &QPushButton::clicked, this, [this] { start(true); });
    connect(add, &QPushButton::clicked, this, &LibraryDialog::addFile);
    connect(remove, &QPushButton::clicked, this, &LibraryDialog::deleteFile);
    connect(web, &QPushButton::clicked, this, &LibraryDialog::openWebLibrary);
}

QString LibraryDialog::folder() const { return qtext(shell.g.settings.nonodir); }

QString LibraryDialog::selected() const {
    const QList<QListWidgetItem*> items = files->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void LibraryDialog::fill() {
    const QStringList names =
        QDir(folder()).entryList({"*.tsl", "*.non"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    files->clear();
    files->addItems(names);
}

void LibraryDialog::preview() {
    const QString file = selected();
    if (isnonfile(file)) {
        previewnon(file);
        return;
    }
    for (QLabel* l : {name, size, difficulty, author, comment, besttime}) l->clear();
    if (file.isEmpty()) return;
    PuzzleHeader shown;
    std::string why;
    if (!readpuzzleheader(localpath(QDir(folder()).filePath(file)), shown, &why)) {
        cannotberead(file, why);
        return;
    }
    name->setText(qtext(shownname(shown.name, localpath(file))));
    size->setText(tr("Size: %1 x %2").arg(shown.width).arg(shown.height));
    difficulty->setText(tr("Difficulty: %1/10").arg(shown.difficulty));
    author->setText(tr("Author: %1").arg(qtext(shown.author)));
    comment->setText(qtext(shown.comment));
    besttime->setText(shown.completed != 0 ? tr("Best time: %1").arg(hmstext(uint32_t(shown.completed))) : tr("Not completed"));
}

// A file that cannot be read shows only its name and why; nothing of the one shown before stays.
void LibraryDialog::cannotberead(const QString& file, const std::string& why) {
    for (QLabel* l : {name, size, difficulty, author, comment, besttime}) l->clear();
    name->setText(QFileInfo(file).completeBaseName());
    comment->setText(tr("Cannot be read: %1").arg(qtext(why)));
}

// A .non clue file shows its title (else its name), size, author and copyright; it keeps
// no best time. One that cannot be read says why.
void LibraryDialog::previewnon(const QString& file) {
    solver::NonPuzzle p;
    std::string why;
    const bool read = solver::readnonfile(localpath(QDir(folder()).filePath(file)), p, &why);
    if (!read) {
        cannotberead(file, why);
        return;
    }
    for (QLabel* l : {name, size, difficulty, author, comment, besttime}) l->clear();
    name->setText(!p.title.empty() ? QString::fromStdString(p.title) : QFileInfo(file).completeBaseName());
    size->setText(tr("Size: %1 x %2").arg(p.clues.width).arg(p.clues.height));
    author->setText(tr("Author: %1").arg(QString::fromStdString(p.author)));
    comment->setText(QString::fromStdString(p.copyright));
    difficulty->setText(tr("Clue file (.non)"));
    besttime->setText(tr("No best time kept"));
}

void LibraryDialog::start(bool editor) {
    Game& g = shell.g;
    const QString file = selected();
    if (file.isEmpty()) return;
    auto s = std::make_unique<GameStart>();
    // Unreadable: say why and stay open (preparenonpuzzle says it for a .non file).
    if (isnonfile(file)) {
        if (!preparenonpuzzle(shell, QDir(folder()).filePath(file), *s)) return;
    } else if (std::string why; !readlibrarypuzzle(g, localpath(file), *s, &why)) {
        cannotplay(shell, file, why);
        return;
    }
    if (editor) {
        s->gametype = g.gametype;
        editorstart(*s);
        if (confirmedit(g) && !begingame(g, *s)) return; // the editor's drawing was kept: the dialog stays
    } else {
        s->minesweeper = minegram ? MINEGRAM_PICTURE : MINEGRAM_NONE;
        if (!begingame(g, *s)) return;
    }
    accept();
}

void LibraryDialog::addFile() {
    // The program's own file dialog, as everywhere else, so every platform behaves alike.
    QFileDialog chooser(this, tr("Load Puzzle"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setNameFilters({tr("Tessel Puzzle File (*.tsl)"), tr("Nonogram Clue File (*.non)"), tr("All Files (*.*)")});
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
    const QString source = chooser.selectedFiles().first();
    const QString target = QDir(folder()).filePath(QFileInfo(source).fileName());
    // Copying a file onto itself would only risk it; a failed copy leaves the old file and says why.
    if (QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath()) {
        std::string why;
        if (!copyfile(localpath(source), localpath(target),
                      MAXFILEBYTES, &why))
            shell.ask(localtext(tr("Could not add %1: %2.")
                          .arg(QFileInfo(source).fileName(), qtext(why))),
                      localtext(tr("Error")), Buttons::OK);
    }
    fill();
    preview();
}

void LibraryDialog::deleteFile() {
    const QString file = selected();
    if (file.isEmpty()) return;
    const QString path = QDir(folder()).filePath(file);
    // Only a file still there (looked at without opening it: a pipe would block the opening).
    if (!QFileInfo(path).isFile()) return;
    QMessageBox box(QMessageBox::Question, tr("Confirm Deletion"), tr("Delete this file?"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    if (box.exec() != QMessageBox::Ok) return;
    QFile::remove(path);
    fill();
    preview();
}

void LibraryDialog::openWebLibrary() { openurl(QUrl::fromLocalFile(programpath(shell.g, WEBLIBRARY))); }

void runLibraryDialog(QWidget* parent, QtShell& shell, bool minegram) {
    LibraryDialog dialog(shell, parent, minegram);
    dialog.exec();
}

} // namespace tessels
