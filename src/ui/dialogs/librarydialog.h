// SPDX-License-Identifier: GPL-3.0-or-later
// The "Load Tessel" puzzle library: the puzzle files of the puzzle folder with a
// preview of the selected one, Play, Edit, Add to list, Delete file, the web
// library and Cancel.
#pragma once

#include "files/files.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tessels {

class QtShell;

class LibraryDialog : public QDialog {
    Q_OBJECT
public:
    // `minegram`: Play starts the puzzle as the Minegram Picture level.
    LibraryDialog(QtShell& shell, QWidget* parent, bool minegram = false);

    QListWidget* list() const { return files; }
    QLabel* nameLabel() const { return name; }
    QLabel* sizeLabel() const { return size; }
    QLabel* difficultyLabel() const { return difficulty; }
    QLabel* authorLabel() const { return author; }
    QLabel* commentLabel() const { return comment; }
    QLabel* bestTimeLabel() const { return besttime; }
    QPushButton* playButton() const { return play; }
    QPushButton* editButton() const { return edit; }
    QPushButton* addButton() const { return add; }
    QPushButton* deleteButton() const { return remove; }
    QPushButton* webButton() const { return web; }
    QPushButton* cancelButton() const { return cancel; }

    // Opens an address in the browser; replaceable so that tests open nothing.
    std::function<void(const QUrl&)> openurl;

    // Lists nonodir/*.tsl and the .non clue files there, sorted; the selection and the preview are emptied.
    void fill();
    // Shows the header of the selected file, or nothing when it cannot be read.
    void preview();
    // Play (edit false) or Edit the selected file; closes when it was read (a .non file:
    // solved, with exactly one solution). The running
    // game changes only once the file was read and, for Edit, the question answered OK.
    void start(bool edit);
    // Copies a chosen puzzle file into the puzzle folder, replacing one of that name.
    void addFile();
    // Asks, then deletes the selected file.
    void deleteFile();
    // Opens the web puzzle library.
    void openWebLibrary();

private:
    // The parts of the dialog and their wiring.
    QGroupBox* buildpreviewframe();
    QGroupBox* buildfileframe();
    void connectcontrols();
    QString selected() const;
    void previewnon(const QString& file);
    void cannotberead(const QString& file, const std::string& why);
    QString folder() const;

    QtShell& shell;
    bool minegram;
    QListWidget* files;
    QLabel* name;
    QLabel* size;
    QLabel* difficulty;
    QLabel* author;
    QLabel* comment;
    QLabel* besttime;
    QPushButton* play;
    QPushButton* edit;
    QPushButton* add;
    QPushButton* remove;
    QPushButton* web;
    QPushButton* cancel;
};

} // namespace tessels
