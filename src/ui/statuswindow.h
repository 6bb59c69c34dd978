// SPDX-License-Identifier: GPL-3.0-or-later
// The status window at the right end of the toolbar strip: the grid size and the
// column and row under the pointer.
#pragma once

#include <QString>
#include <QWidget>

namespace tessels {

struct Game;

class StatusWindow : public QWidget {
    Q_OBJECT
public:
    StatusWindow(const Game& g, QWidget* parent);

    // "(%i x %i)" with xblocks and yblocks.
    QString sizetext() const;
    // "%i , %i" (column, row counted from 1), "x , %i", "%i , x", or empty when neither is set.
    QString postext() const;
    // The rectangles the two texts are centred in.
    static QRect sizerect() { return QRect(50, 1, 48, 19); }
    static QRect posrect() { return QRect(0, 1, 48, 19); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Game& g;
};

} // namespace tessels
