// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar strip.
#include "ui/toolbar.h"

#include "engine/model.h"
#include "ui/gridsizewindow.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/statuswindow.h"

#include <QCoreApplication>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace tessels {

// --- NumberBox ---

NumberBox::NumberBox(int low, int high, QWidget* parent) : QSpinBox(parent), lo(low), hi(high) {
    // The range is set before the signals are connected, so the setup sends no notice.
    setRange(lo, hi);
    // Holding an arrow steps by one at a constant rate.
    setAccelerated(false);
    // Typing changes the line's text; stepping and setting change the value, whose
    // text reaches the line with its signals blocked. Either is one notice.
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberBox::notify);
    connect(this, &QSpinBox::textChanged, this, &NumberBox::notify);
}

void NumberBox::notify() {
    const QString text = lineEdit()->text();
    // Comparing with the last reported text turns a repeat into no notice; for example, stepping
    // to the value already typed sends nothing.
    if (text == notified) return;
    notified = text;
    Q_EMIT changed();
}

int NumberBox::number() const {
    bool ok = false;
    // An empty or unreadable text counts as 0.
    int n = lineEdit()->text().toInt(&ok);
    return ok ? n : 0;
}

int NumberBox::applicable() const {
    int n = number();
    // For example, in a box of 5..40, "3" gives 0, "55" gives 40 and "12" gives 12.
    return n < lo ? 0 : std::min(n, hi);
}

void NumberBox::setnumber(int n) {
    n = std::clamp(n, lo, hi);
    setValue(n);
    // When the value is already n, setValue leaves a typed text in place, so the text is set
    // directly. Its textChanged then brings the notice.
    if (lineEdit()->text() != QString::number(n)) lineEdit()->setText(QString::number(n));
}

void NumberBox::setquietly(int n) {
    // Blocking both the box and its line edit stops every notice. Setting notified afterwards
    // means a later change to this same text is not reported.
    QSignalBlocker a(this), b(lineEdit());
    setValue(std::clamp(n, lo, hi));
    lineEdit()->setText(QString::number(std::clamp(n, lo, hi)));
    notified = lineEdit()->text();
}

QValidator::State NumberBox::validate(QString& text, int&) const {
    // At most three digits and no sign, so a typed number never goes above 999.
    if (text.size() > 3) return QValidator::Invalid;
    for (QChar c : text)
        if (!c.isDigit()) return QValidator::Invalid;
    // An empty text or one below lo is Intermediate, so "1" can be typed on the way to "12". A
    // number above hi is Acceptable, and applicable cuts it to hi.
    return text.isEmpty() || text.toInt() < lo ? QValidator::Intermediate : QValidator::Acceptable;
}

void NumberBox::fixup(QString& text) const {
    bool ok = false;
    int n = text.toInt(&ok);
    // An unreadable text becomes lo, and any number is cut to lo..hi.
    text = QString::number(std::clamp(ok ? n : lo, lo, hi));
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    int n = number();
    // Only on leaving is an out-of-range text corrected; for example, a typed "999" becomes hi and
    // "0" becomes lo.
    if (n < lo || n > hi) {
        int v = std::clamp(n, lo, hi);
        setValue(v);
        if (lineEdit()->text() != QString::number(v)) lineEdit()->setText(QString::number(v));
    }
    QSpinBox::focusOutEvent(event);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    const int k = event->key();
    // The base class handles the key first, so the value is settled before finished is emitted.
    QSpinBox::keyPressEvent(event); // Enter settles the number; a dialog's default button still sees it
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape) Q_EMIT finished();
}

// --- Toolbar ---

namespace {

// Size of each picture button in pixels.
constexpr int BUTTONW = 23, BUTTONH = 22;

QIcon standardicon(QStyle* style, Command command) {
    switch (command) {
    case Command::Open: return style->standardIcon(QStyle::SP_DialogOpenButton);
    case Command::Save: return style->standardIcon(QStyle::SP_DialogSaveButton);
    // Undo and Redo take the desktop theme's icons, with the style's arrows when the theme has
    // none. The default branch serves Redo.
    case Command::Undo: return QIcon::fromTheme("edit-undo", style->standardIcon(QStyle::SP_ArrowBack));
    default: return QIcon::fromTheme("edit-redo", style->standardIcon(QStyle::SP_ArrowForward));
    }
}

} // namespace

Toolbar::Toolbar(QtShell& sh, QWidget* parent) : QWidget(parent), shell(sh) {
    setAutoFillBackground(false);
    resize(600, HEIGHT);
    // Places 1 and 2, six separators of 8 pixels holding "New", then places 9 and 10.
    const struct { Command command; int x; const char* tip; } pics[] = {
        {Command::Open, 0, QT_TRANSLATE_NOOP("Toolbar", "Open")}, {Command::Save, BUTTONW, QT_TRANSLATE_NOOP("Toolbar", "Save")},
        {Command::Undo, 2 * BUTTONW + 48, QT_TRANSLATE_NOOP("Toolbar", "Undo")}, {Command::Redo, 3 * BUTTONW + 48, QT_TRANSLATE_NOOP("Toolbar", "Redo")}};
    // Longer (translated) texts push what stands right of them further right.
    const QFontMetrics fm(res().MSSans8);
    // Each width is measured on the translated text plus 10 pixels of padding. shift is the larger
    // of the two overflows; for example, an "End Challenge" 103 pixels wide gives endwidth 113 and
    // a shift of 30 when "New" fits in 36.
    newwidth = std::max(36, fm.horizontalAdvance(tr("New")) + 10);
    endwidth = std::max(83, fm.horizontalAdvance(tr("End Challenge")) + 10);
    const int shift = std::max(newwidth - 36, endwidth - 83);
    const int labelwidth = std::max(55, fm.horizontalAdvance(tr("Block size:")) + 2);
    // The box also moves by the label's extra width beyond 55 pixels.
    const int boxshift = shift + labelwidth - 55;
    for (auto p : pics) {
        // p is a copy, so pics keeps its positions. Only Undo and Redo stand to the right of the
        // New button and move with it.
        if (p.command == Command::Undo || p.command == Command::Redo) p.x += shift;
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        b->setIcon(standardicon(style(), p.command));
        b->setIconSize(QSize(16, 16));
        b->setToolTip(QCoreApplication::translate("Toolbar", p.tip));
        // No focus keeps the keyboard with the game area when a button is clicked.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(p.x, 2, BUTTONW, BUTTONH);
        buttons[p.command] = b;
    }

    blocklabel = new QLabel(tr("Block size:"), this);
    blocklabel->setFont(res().MSSans8);
    blocklabel->setGeometry(155 + shift, 6, labelwidth, 20);
    blocklabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    blockbox = new NumberBox(BLOCKSIZE_MIN, BLOCKSIZE_MAX, this);
    blockbox->setFont(res().MSSans8);
    blockbox->setGeometry(210 + boxshift, 3, 39, 20);
    // Quietly, so building the toolbar does not send ApplyBlockSize.
    blockbox->setquietly(shell.g.settings.blocksize);
    connect(blockbox, &NumberBox::changed, this, [this] { Q_EMIT command(Command::ApplyBlockSize); });

    statuswnd = new StatusWindow(shell.g, this);
    statuswnd->move(0, 2);

    gridsizewnd = new GridSizeWindow(shell, this);
    gridsizewnd->setGeometry(265 + boxshift, 0, std::max(160, gridsizewnd->minimumWidth()), 26);
    // Hidden until syncgridsize finds the editor.
    gridsizewnd->hide();

    notelabel = new QLabel(this);
    notelabel->setFont(res().MSSans8);
    notelabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    notelabel->hide();

    newbtn = new QPushButton(tr("New"), this);
    newbtn->setFont(res().MSSans8);
    newbtn->setFocusPolicy(Qt::NoFocus);
    // x 52 is past Save, which ends at 46, in the gap before Undo.
    newbtn->setGeometry(52, 2, newwidth, 22);
    connect(newbtn, &QPushButton::clicked, this, [this] { Q_EMIT command(Command::NewGame); });
}

QToolButton* Toolbar::button(Command cmd) const {
    auto it = buttons.find(cmd);
    // Null for commands without a picture button, such as NewGame.
    return it == buttons.end() ? nullptr : it->second;
}

void Toolbar::useactions(const std::function<QAction*(Command)>& action) {
    for (auto& [cmd, b] : buttons) {
        // Each action takes the button's icon and tip, then becomes the button's default action,
        // so the button follows the action's enabling. `action` must return a non-null action for
        // Open, Save, Undo and Redo.
        QAction* a = action(cmd);
        a->setIcon(b->icon());
        a->setIconVisibleInMenu(false);
        a->setToolTip(b->toolTip());
        b->setDefaultAction(a);
    }
}

void Toolbar::setchallenge(bool challenge) {
    // The open and save buttons grey by their commands' conditions.
    if (challenge) {
        // In a challenge the button moves to x 0 at endwidth and is raised, so it covers the Open
        // and Save buttons.
        newbtn->setGeometry(0, 2, endwidth, 22);
        newbtn->setText(tr("End Challenge"));
        newbtn->raise();
    } else {
        newbtn->setGeometry(52, 2, newwidth, 22);
        newbtn->setText(tr("New"));
    }
}

void Toolbar::setblocksize(int b) {
    // The wanted value is cut to the range before comparing, so a value already shown sends no
    // notice. Otherwise setnumber's notice leads to ApplyBlockSize.
    if (blockbox->number() != std::clamp(b, BLOCKSIZE_MIN, BLOCKSIZE_MAX)) blockbox->setnumber(b);
}

void Toolbar::syncgridsize() {
    bool editor = shell.g.playing == PLAY_EDITOR;
    // The size is refreshed before the window is shown.
    if (editor) gridsizewnd->showsize();
    gridsizewnd->setVisible(editor);
}

void Toolbar::setnote(const QString& text) {
    notetext = text;
    notelabel->setToolTip(text);
    notelabel->setVisible(!text.isEmpty());
    // The label keeps its current span, so the new text is cut to the width it already has.
    placenote(notelabel->x(), notelabel->x() + notelabel->width());
}

void Toolbar::placenote(int left, int right) {
    // A span where right is less than left gives a width of 0. The text is always cut from the
    // whole notetext, so a wider span shows more of it.
    notelabel->setGeometry(left, 3, std::max(0, right - left), 20);
    notelabel->setText(notelabel->fontMetrics().elidedText(notetext, Qt::ElideRight, notelabel->width()));
}

void Toolbar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.setPen(palette().mid().color());
    // A mid-tone line along the bottom pixel row separates the strip from the game below.
    p.drawLine(0, height() - 1, width(), height() - 1);
}

} // namespace tessels
