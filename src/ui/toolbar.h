// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar strip along the top of the main window: open and save buttons, the
// "New" push button, undo and redo, the block-size box, the editor's grid-size
// window and the status window.
#pragma once

#include "engine/commands.h"

#include <QSpinBox>
#include <QWidget>

#include <functional>
#include <map>

class QPushButton;
class QToolButton;
class QLabel;
class QAction;

namespace tessels {

struct Game;
class QtShell;
class StatusWindow;
class GridSizeWindow;

// A number box with up-down arrows that takes digits only. The arrows keep lo..hi;
// a typed number above hi counts as hi; on leaving the box a number below lo
// becomes lo.
class NumberBox : public QSpinBox {
    Q_OBJECT
public:
    NumberBox(int lo, int hi, QWidget* parent);

    // The number typed (0 for an empty box), not cut to the range.
    int number() const;
    // The number to apply: number() cut to hi, or 0 while it is below lo.
    int applicable() const;
    // Shows n (cut to lo..hi) without a notice.
    void setquietly(int n);
    // Shows n (cut to lo..hi) with a notice, like the arrows do.
    void setnumber(int n);

Q_SIGNALS:
    // The box's text changed (typed, stepped or set).
    void changed();
    // Enter or Escape was typed: the player is done with the box.
    void finished();

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void notify();

    int lo, hi;
    QString notified; // the text of the last notice
};

class Toolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 28;

    Toolbar(QtShell& shell, QWidget* parent);

    // The picture button of `command` (Open, Save, Undo, Redo); null for others.
    QToolButton* button(Command command) const;
    QPushButton* newbutton() const { return newbtn; }
    NumberBox* blocksizebox() const { return blockbox; }
    StatusWindow* status() const { return statuswnd; }
    GridSizeWindow* gridsize() const { return gridsizewnd; }

    // Makes each picture button the face of its command's action (icon, tip, enabling).
    void useactions(const std::function<QAction*(Command)>& action);
    // Challenge look: "End Challenge" over the open and save buttons; or back.
    void setchallenge(bool challenge);
    // Puts b into the block-size box, whose notice applies it.
    void setblocksize(int b);
    // Shows the grid-size window (with xblocks and yblocks) in the editor only.
    void syncgridsize();
    // The note beside the block-size box (what the hint on show says); empty hides it.
    void setnote(const QString& text);
    QLabel* note() const { return notelabel; }
    // Places the note from x = `left` up to x = `right`, its text cut to fit.
    void placenote(int left, int right);

Q_SIGNALS:
    // The "New" button or the block-size box asks the main window for a command.
    void command(tessels::Command cmd);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int newwidth = 36, endwidth = 83; // of the New and End Challenge button, for their texts
    QtShell& shell;
    std::map<Command, QToolButton*> buttons;
    QPushButton* newbtn = nullptr;
    QLabel* blocklabel = nullptr;
    NumberBox* blockbox = nullptr;
    StatusWindow* statuswnd = nullptr;
    GridSizeWindow* gridsizewnd = nullptr;
    QLabel* notelabel = nullptr;
    QString notetext; // the whole note; the label may show it cut
};

} // namespace tessels
