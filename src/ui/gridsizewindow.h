// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's grid-size window in the toolbar: two number boxes for the grid's
// width and height, each change one undoable step.
#pragma once

#include <QWidget>

namespace tessels {

class QtShell;
class NumberBox;

class GridSizeWindow : public QWidget {
    Q_OBJECT
public:
    GridSizeWindow(QtShell& shell, QWidget* parent);

    NumberBox* widthbox() const { return boxes[0]; }
    NumberBox* heightbox() const { return boxes[1]; }
    // The boxes show xblocks and yblocks, without a notice.
    void showsize();

private:
    // A box reported a change: applies both boxes when the reporter holds 2 or more.
    void notice(NumberBox* reporter);

    QtShell& shell;
    NumberBox* boxes[2] = {};
};

} // namespace tessels
