// SPDX-License-Identifier: GPL-3.0-or-later
// The track completion dialogs ("Woo Hoo") and the grand completion dialog
// ("Woo Hoo Hoo!"): 500 x 300 pixels, a heading in 32-point Impact, a text, OK.
#pragma once

#include "engine/shell.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessels {

class CompletionDialog : public QDialog {
    Q_OBJECT
public:
    CompletionDialog(const Completion& c, QWidget* parent);

    QLabel* headingLabel() const { return heading; }
    QLabel* textLabel() const { return text; }
    QPushButton* okButton() const { return ok; }

private:
    QLabel* heading;
    QLabel* text;
    QPushButton* ok;
};

} // namespace tessels
