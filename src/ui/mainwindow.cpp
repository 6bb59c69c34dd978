// The main window.
#include "ui/mainwindow.h"

#include "engine/model.h"
#include "ui/commands.h"
#include "ui/gamearea.h"
#include "ui/helpwindow.h"
#include "ui/intro.h"
#include "ui/qtshell.h"
#include "ui/statuswindow.h"
#include "ui/toolbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

namespace tessels {

namespace {

// A menu entry: text with its mnemonic and shown key, and its command;
// command 0 is a separator and MINEGRAM the "&Minegram" popup.
constexpr int MINEGRAM = -1;
struct Entry {
    const char* text;
    int command;
};
struct Popup {
    const char* title;
    std::vector<Entry> entries;
};
const Entry SEP{"", 0};
const Entry MINEGRAMPOPUP{"&Minegram", MINEGRAM};

const std::vector<Entry> MINEGRAMENTRIES = {{"Beginner\tF6", 251}, {"Intermediate\tF7", 252}, {"Expert\tF8", 253},
                                            SEP, {"Picture\tF9", 255}, SEP, {"Best Times", 254}};
const Popup OPTIONS = {"Options", {{"&Preferences\tF10", 211}, {"&Display Options\tF11", 212}, {"&High Scores\tF12", 210}}};
const Popup HELP = {"Help", {{"&Radoz Or Uveraza Help\tF1", 242}, SEP, {"&Radoz or Uveraza Web Site", 245}, SEP,
                             {"&Version Information", 244}}};
const Popup EDITOR = {"Editor", {{"&Create New Puzzle\tCtrl+C", 230}, {"&Edit This Puzzle\tCtrl+E", 231}}};

// The four menu bars: General (`menu`), Playing, Editing, Challenge.
std::vector<Popup> bardefinition(MenuBar m) {
    switch (m) {
    case MenuBar::General:
        return {{"File", {{"&Load Puzzle\tCtrl+L", 206}, {"New &Random Puzzle\tCtrl+R", 201},
                          {"New Puzzle From &Image", 202}, SEP, {"Load Saved Game\tCtrl+O", 208}, SEP,
                          MINEGRAMPOPUP, SEP, {"Challenge Mode", 203}, SEP, {"E&xit\tEsc", 209}}},
                OPTIONS, EDITOR, HELP};
    case MenuBar::Playing:
        return {{"File", {{"&Load Puzzle\tCtrl+L", 206}, {"New &Random Puzzle\tCtrl+R", 201},
                          {"New Puzzle From &Image", 202}, SEP, {"Save Game\tCtrl+S", 207},
                          {"Load Game\tCtrl+O", 208}, SEP, {"Print Puzzle\tCtrl+P", 214}, SEP, MINEGRAMPOPUP, SEP,
                          {"Challenge Mode", 203}, SEP, {"E&xit", 209}}},
                OPTIONS,
                {"Game", {{"&Undo\tCtrl+Z", 220}, {"&Redo\tCtrl+Y", 221}, SEP, {"Reveal &Solution", 222},
                          {"Restart &Puzzle\tF4", 225}, {"Show &Mistakes", 223}, SEP, {"Puzzle &Info\tCtrl+I", 224}}},
                EDITOR, HELP};
    case MenuBar::Editing:
        return {{"File", {{"&Load Puzzle\tCtrl+L", 206}, {"&Save Puzzle\tCtrl+S", 232},
                          {"New &Random Puzzle\tCtrl+R", 201}, {"New Puzzle From &Image", 202}, SEP,
                          {"Load Game\tCtrl+O", 208}, SEP, {"Print Puzzle\tCtrl+P", 214}, SEP, MINEGRAMPOPUP, SEP,
                          {"Challenge Mode", 203}, SEP, {"E&xit\tCtrl+Esc", 209}}},
                OPTIONS,
                {"Editor", {{"&Create New Puzzle\tCtrl+C", 230}, SEP, {"Add White Border", 237},
                            {"Crop Blank Edges", 236}, {"In&vert", 235}, {"&Fix Ambiguities\tCtrl+F", 234}, SEP,
                            {"Edit Puzzle &Info\tCtrl+I", 224}, SEP, {"&Play Puzzle", 233}}},
                HELP};
    case MenuBar::Challenge:
        return {{"File", {{"Change Stage", 203}, {"&End Challenge", 213}, SEP, {"E&xit", 209}}},
                {"Options", {{"&Preferences\tF10", 211}, {"&Display Options\tF11", 212}}},
                {"Game", {{"&Undo\tCtrl+Z", 220}, {"&Redo\tCtrl+Y", 221}, SEP, {"Show &Mistakes", 223}}},
                HELP};
    }
    return {};
}

// The accelerator table.
struct Accel {
    QKeyCombination key;
    int command;
};
const Accel ACCELERATORS[] = {
    {Qt::CTRL | Qt::Key_O, 65},  {Qt::CTRL | Qt::Key_L, 206}, {Qt::CTRL | Qt::Key_R, 201},
    {Qt::CTRL | Qt::Key_P, 214}, {Qt::CTRL | Qt::Key_F, 234}, {Qt::CTRL | Qt::Key_I, 224},
    {Qt::CTRL | Qt::Key_C, 230}, {Qt::CTRL | Qt::Key_E, 231}, {Qt::CTRL | Qt::Key_S, 207},
    {Qt::CTRL | Qt::Key_Z, 220}, {Qt::CTRL | Qt::Key_Y, 221}, {Qt::CTRL | Qt::Key_T, 51},
    {QKeyCombination(Qt::Key_Escape), 209}, {QKeyCombination(Qt::Key_F1), 242},
    {QKeyCombination(Qt::Key_F2), 64},      {QKeyCombination(Qt::Key_F4), 225},
    {QKeyCombination(Qt::Key_F6), 251},     {QKeyCombination(Qt::Key_F7), 252},
    {QKeyCombination(Qt::Key_F8), 253},     {QKeyCombination(Qt::Key_F9), 255},
    {QKeyCombination(Qt::Key_F10), 211},    {QKeyCombination(Qt::Key_F11), 212},
    {QKeyCombination(Qt::Key_F12), 210},    {QKeyCombination(Qt::Key_Up), 52},
    {QKeyCombination(Qt::Key_Down), 53},
};

bool isaccelerator(const QKeyEvent* e) {
    Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier |
                                                   Qt::MetaModifier);
    QKeyCombination k(mods, Qt::Key(e->key()));
    return std::any_of(std::begin(ACCELERATORS), std::end(ACCELERATORS), [&](const Accel& a) { return a.key == k; });
}

// Property names on each item: the core's enabling, and the command number.
constexpr const char* COREENABLED = "tessels_coreenabled";
constexpr const char* COMMAND = "tessels_command";

} // namespace

MainWindow::MainWindow(Game& game, QtShell& sh) : QMainWindow(nullptr), g(game), shell(sh) {
    shell.main = this;
    setWindowTitle("Radoz Or Uveraza");
    clientarea = new QWidget(this);
    clientarea->setObjectName("client");
    setCentralWidget(clientarea);
    tools = new Toolbar(shell, clientarea);
    tools->hide();
    connect(tools, &Toolbar::command, this, &MainWindow::command);

    buildmenus();
    installmenu(MenuBar::General);
    setitemenabled(MenuBar::General, CMD_EDITTHIS, false);
    createintro();
    buildaccelerators();

    resizetimer.setSingleShot(true);
    resizetimer.setInterval(RESIZEEND_MS);
    connect(&resizetimer, &QTimer::timeout, this, &MainWindow::resizeended);
    qApp->installEventFilter(this);
    resize(800, 600);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    if (shell.main == this) shell.main = nullptr;
}

void MainWindow::buildmenus() {
    for (MenuBar m : {MenuBar::General, MenuBar::Playing, MenuBar::Editing, MenuBar::Challenge}) {
        Bar& bar = bars[int(m)];
        auto additems = [&](QMenu* menu, const std::vector<Entry>& entries, auto& self) -> void {
            for (const Entry& e : entries) {
                if (e.command == 0) {
                    menu->addSeparator();
                } else if (e.command == MINEGRAM) {
                    QMenu* sub = menu->addMenu(e.text);
                    connect(sub, &QMenu::aboutToShow, this, [this, sub] { refreshmenu(sub); });
                    self(sub, MINEGRAMENTRIES, self);
                } else {
                    QAction* a = menu->addAction(e.text);
                    a->setProperty(COMMAND, e.command);
                    a->setProperty(COREENABLED, true);
                    a->setEnabled(!commandunavailable(e.command));
                    int cmd = e.command;
                    connect(a, &QAction::triggered, this, [this, cmd] { command(cmd); });
                    bar.items[cmd] = a;
                }
            }
        };
        for (const Popup& p : bardefinition(m)) {
            auto* menu = new QMenu(p.title, this);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshmenu(menu); });
            additems(menu, p.entries, additems);
            bar.menus.push_back(menu);
        }
    }
}

void MainWindow::buildaccelerators() {
    for (const Accel& a : ACCELERATORS) {
        auto* s = new QShortcut(QKeySequence(a.key), this);
        s->setContext(Qt::ApplicationShortcut);
        s->setAutoRepeat(true);
        int cmd = a.command;
        connect(s, &QShortcut::activated, this, [this, cmd] {
            if (isEnabled()) command(cmd);
        });
        accels.push_back(s);
    }
}

Intro* MainWindow::intro() const { return intrownd.data(); }

void MainWindow::command(int cmd) { docommand(*this, cmd); }

void MainWindow::postcommand(int cmd) {
    QMetaObject::invokeMethod(this, [this, cmd] { command(cmd); }, Qt::QueuedConnection);
}

void MainWindow::installmenu(MenuBar m) {
    current = m;
    QMenuBar* bar = menuBar();
    bar->clear();
    for (QMenu* menu : bars[int(m)].menus) bar->addMenu(menu);
    for (auto& [cmd, action] : bars[int(m)].items) {
        (void)cmd;
        action->setEnabled(action->property(COREENABLED).toBool() && !commandunavailable(cmd));
    }
    tools->syncgridsize();
    layoutclient();
}

QAction* MainWindow::menuitem(MenuBar m, int cmd) const {
    const auto& items = bars[int(m)].items;
    auto it = items.find(cmd);
    return it == items.end() ? nullptr : it->second;
}

const std::vector<QMenu*>& MainWindow::menus(MenuBar m) const { return bars[int(m)].menus; }

void MainWindow::setitemenabled(MenuBar m, int cmd, bool enabled) {
    if (QAction* a = menuitem(m, cmd)) {
        a->setProperty(COREENABLED, enabled);
        a->setEnabled(enabled && !commandunavailable(cmd));
    }
}

void MainWindow::setitemchecked(MenuBar m, int cmd, bool checked) {
    if (QAction* a = menuitem(m, cmd)) {
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void MainWindow::refreshmenu(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        QVariant cmd = a->property(COMMAND);
        if (!cmd.isValid()) continue;
        int c = cmd.toInt();
        a->setEnabled(a->property(COREENABLED).toBool() && !commandunavailable(c) && commandallowed(*this, c));
    }
}

void MainWindow::layoutclient() {
    const int w = clientarea->width(), h = clientarea->height();
    tools->setGeometry(0, 0, w, Toolbar::HEIGHT);
    StatusWindow* status = tools->status();
    const int sw = status->width();
    if (g.playing == PLAY_EDITOR)
        status->move(std::max(w - sw + 48, 440), 2);
    else
        status->move(std::max(w - sw - 2, 250), 2);
    if (intrownd) intrownd->setGeometry(0, 0, w, h);
    if (GameArea* area = shell.area) {
        if (area->parentWidget() != clientarea) {
            area->setParent(clientarea);
            area->show();
        }
        area->setGeometry(0, Toolbar::HEIGHT, w, std::max(0, h - Toolbar::HEIGHT));
        area->lower();
    }
}

void MainWindow::createintro() {
    if (!intrownd) {
        intrownd = new Intro(g, [this](int cmd) { postcommand(cmd); }, clientarea);
        intrownd->show();
    }
    intrownd->raise();
    g.intro = true;
    updateminimumsize();
    layoutclient();
}

void MainWindow::destroyintro() {
    if (intrownd) {
        intrownd->hide();
        intrownd->deleteLater();
        intrownd = nullptr;
    }
    g.intro = false;
    updateminimumsize();
}

void MainWindow::updateminimumsize() {
    if (intrownd)
        setMinimumSize(600, 440);
    else
        setMinimumSize(300, 240);
}

bool MainWindow::confirmclose() {
    return shell.ask("Close Radoz or Uveraza?", "Exit Program", Buttons::OKCancel) == Answer::OK;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing) {
        event->accept();
        return;
    }
    if (!confirmclose()) {
        event->ignore();
        return;
    }
    closing = true;
    event->accept();
    if (HelpWindow* help = helpwindow()) help->close();
    shell.saveSettings();
    Q_EMIT closed();
}

void MainWindow::resizeended() {
    if (!shell.area) return;
    shell.area->endresize();
    if (g.autosize) shell.area->autosizegrid();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clientarea && event->type() == QEvent::Resize) {
        layoutclient();
        resizetimer.start();
    } else if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && isaccelerator(key)) {
            if (QApplication::activePopupWidget() || w->window() == helpwindow()) {
                // Open menus and the help viewer keep their keys.
                event->accept();
                return true;
            }
            if (w->window() == this) {
                // The accelerators win over the focused control (Up and Down in a number box).
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tessels
