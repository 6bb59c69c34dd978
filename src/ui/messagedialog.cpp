// SPDX-License-Identifier: GPL-3.0-or-later
// The modeless message dialog.
#include "ui/messagedialog.h"

#include "engine/engine.h"
#include "ui/dialogs/common.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace tessels {

MessageDialog::MessageDialog(Game& game, const QString& text, const QString& caption, MsgFont font,
                             bool textAt10x3, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      g(game) {
    setObjectName("mb");
    setWindowTitle(caption);
    // Wide enough for the whole caption beside the title bar's buttons; the text and
    // the button keep their places in the middle.
    const int width = widthfor(caption), dx = (width - WIDTH) / 2;
    setFixedSize(width, HEIGHT);
    textfield = new QLabel(text, this);
    textfield->setObjectName("msgtext");
    textfield->setAlignment(Qt::AlignCenter);
    textfield->setFont(font == MsgFont::Impact24 ? res().Impact24 : res().ArialB12);
    if (textAt10x3)
        textfield->setGeometry(dx + 10, 3, 120, 35);
    else
        textfield->setGeometry(dx + 10, 8, 120, 28);
    ok = newbutton(this, StandardButton::OK);
    ok->setObjectName("ok");
    ok->setGeometry(dx + 40, 44, 60, 24);
    initdialog(this);
    if (owner) {
        QWidget* top = owner->window();
        move(top->frameGeometry().center() - QPoint(width / 2, HEIGHT / 2));
        winId(); // a native window now, so that it can be kept above the owner
        if (QWindow* w = windowHandle()) w->setTransientParent(top->windowHandle());
    }
}

int MessageDialog::widthfor(const QString& caption) {
    // The caption in a bold title font, with room for the close box and the margins
    // of a title bar.
    QFont title = QApplication::font();
    title.setBold(true);
    return std::max(int(WIDTH), QFontMetrics(title).horizontalAdvance(caption) + TITLEROOM);
}

void MessageDialog::discard() {
    ended = true;
    hide();
    deleteLater();
}

void MessageDialog::done(int r) {
    if (ended) return;
    ended = true;
    QDialog::done(r);
    deleteLater();
    messageclosed(g);
}

} // namespace tessels
