// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless message dialog of a lost life and of the end of the time: a
// title, one centred text and an OK button. OK or the close box destroys it and
// tells the engine (messageclosed); the engine may also destroy it itself.
#pragma once

#include "engine/shell.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessels {

struct Game;

class MessageDialog : public QDialog {
public:
    // Client size of the dialog, and where its text field and OK button lie.
    static constexpr int WIDTH = 140, HEIGHT = 76;
    // Width of a title bar's buttons and margins beside its caption.
    static constexpr int TITLEROOM = 96;
    // The client width for `caption`: WIDTH, or more when the caption needs it.
    static int widthfor(const QString& caption);

    // Makes the dialog centred over `owner` (the screen without one); it stays above
    // the owner without being disabled with it. With `textAt10x3` the text field lies
    // at (10, 3), 120 x 35 (the large "Boom!!!").
    MessageDialog(Game& g, const QString& text, const QString& caption, MsgFont font, bool textAt10x3,
                  QWidget* owner);

    QLabel* textfield;
    QPushButton* ok;

    // Destroys the dialog without telling the engine (the engine asked for it).
    void discard();

    void done(int r) override;

private:
    Game& g;
    bool ended = false;
};

} // namespace tessels
