// The modeless message dialog.
#include "ui/messagedialog.h"

#include "engine/engine.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>

namespace tessels {

MessageDialog::MessageDialog(Game& game, const QString& text, const QString& caption, MsgFont font,
                             bool textAt10x3, QWidget* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      g(game) {
    setObjectName("mb");
    setWindowTitle(caption);
    setFixedSize(WIDTH, HEIGHT);
    textfield = new QLabel(text, this);
    textfield->setObjectName("msgtext");
    textfield->setAlignment(Qt::AlignCenter);
    textfield->setFont(font == MsgFont::Impact24 ? res().Impact24 : res().ArialB12);
    if (textAt10x3)
        textfield->setGeometry(10, 3, 120, 35);
    else
        textfield->setGeometry(10, 8, 120, 28);
    ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setDefault(true);
    ok->setGeometry(40, 44, 60, 24);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    initdialog(this);
    if (owner) {
        QWidget* top = owner->window();
        move(top->frameGeometry().center() - QPoint(WIDTH / 2, HEIGHT / 2));
        winId(); // a native window now, so that it can be kept above the owner
        if (QWindow* w = windowHandle()) w->setTransientParent(top->windowHandle());
    }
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
