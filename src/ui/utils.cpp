// SPDX-License-Identifier: GPL-3.0-or-later
// Small window utilities shared by every window and dialog.
#include "ui/utils.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace tessels {

QString int2txt(int n) { return QString::number(n); }

QString filenamefor(const QString& name) {
    QString file = name;
    // Only '/' is replaced, so "a/b" becomes "a-b".
    return file.replace('/', '-');
}

void setscrollbar(QScrollBar* bar, int min, int max, int page, bool autohide) {
    if (!bar) return;
    // The top of the range is the last start at which a whole page still fits. For example, min 0,
    // max 99 and page 20 give 0..80; a page larger than the span gives min..min.
    int top = std::max(min, max - page + 1);
    bar->setRange(min, top);
    bar->setPageStep(std::max(1, page));
    // With min 0 and max 99, a page of 100 hides the bar and a page of 99 shows it.
    if (autohide) bar->setVisible(page <= max);
    bar->update();
}

QWidget* okbutton(QWidget* dialog) {
    if (!dialog) return nullptr;
    // The Ok button is looked for in this order: a button box's Ok, a button named "ok", the
    // default button, then a button whose text is "OK" once '&' marks are removed.
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        if (QPushButton* b = box->button(QDialogButtonBox::Ok)) return b;
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->objectName().compare("ok", Qt::CaseInsensitive) == 0) return b;
    for (QPushButton* b : buttons)
        if (b->isDefault()) return b;
    for (QPushButton* b : buttons)
        if (b->text().remove('&') == "OK") return b;
    return nullptr;
}

void initdialog(QWidget* dialog, QWidget* first) {
    if (!dialog) return;
    // A dialog laid out by its layout is at least as wide as its title (a translated title
    // may be longer than the texts inside), so the window frame shows it whole. The frame's
    // buttons and icon take about 100 pixels.
    if (dialog->layout()) {
        QFont bold = dialog->font();
        bold.setBold(true);
        const int need = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + 100;
        // The minimum is raised only when neither the layout's hint nor an existing minimum
        // reaches the need, and the maximum allows it.
        if (dialog->minimumSizeHint().width() < need && dialog->minimumWidth() < need && dialog->maximumWidth() >= need)
            dialog->setMinimumWidth(need);
    }
    // A size set earlier is kept, and only an unresized dialog is fitted to its contents.
    if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : dialog->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Without any screen, an 800 by 600 desktop is assumed.
    QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    QRect around = owner ? owner->frameGeometry() : desk;
    QSize size = dialog->frameGeometry().size();
    int x = around.x() + (around.width() - size.width()) / 2;
    int y = around.y() + (around.height() - size.height()) / 2;
    // Centred on the owner's frame, or on the desktop when there is no owner. Only the left and
    // top edges are kept on the desktop.
    dialog->move(std::max(x, desk.left()), std::max(y, desk.top()));
    // Focus goes to `first` when it is enabled, otherwise to the Ok button if one is found.
    if (first && first->isEnabled())
        first->setFocus(Qt::OtherFocusReason);
    else if (QWidget* ok = okbutton(dialog))
        ok->setFocus(Qt::OtherFocusReason);
}

// A closed outline through the four corners, drawn at the RECT's right and bottom coordinates as
// given.
void DrawRect(QPainter& dc, const RECT& r) {
    QPolygon path;
    path << QPoint(r.left, r.top) << QPoint(r.left, r.bottom) << QPoint(r.right, r.bottom)
         << QPoint(r.right, r.top) << QPoint(r.left, r.top);
    dc.drawPolyline(path);
}

void DrawRect(QPainter& dc, const QRect& r) {
    // QRect's right() and bottom() are inclusive (left + width - 1), so the outline stays inside
    // r.
    DrawRect(dc, RECT{r.left(), r.top(), r.right(), r.bottom()});
}

} // namespace tessels
