// SPDX-License-Identifier: GPL-3.0-or-later
// The main window "Radoz Or Uveraza": the four menu bars, the accelerator keys, the
// client area with the toolbar strip, the intro screen and the game's background
// window, and the close question.
#pragma once

#include "engine/commands.h"
#include "engine/shell.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <map>
#include <vector>

class QMenu;
class QAction;

namespace tessels {

struct Game;
class QtShell;
class Toolbar;
class Intro;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Makes the window with the intro screen, the hidden toolbar and the menu bar `menu`.
    MainWindow(Game& g, QtShell& shell);
    ~MainWindow() override;

    Game& g;
    QtShell& shell;

    // The client area below the menu bar: parent of the toolbar, the intro and the game area.
    QWidget* client() const { return clientarea; }
    Toolbar* toolbar() const { return tools; }
    Intro* intro() const;

    // Carries out command `cmd` (the command table).
    void command(Command cmd);
    // Queues command `cmd` for the event loop.
    void postcommand(Command cmd);

    // The one action of `cmd`, shared by menus, keys and toolbar; null for a number
    // that is not a command.
    QAction* action(Command cmd) const;
    // Enables, greys and checks every action for the current state.
    void refreshcommands();

    // Menus.
    void installmenu(MenuBar m);
    MenuBar currentmenu() const { return current; }
    // The action of `command` when bar `m` holds it, or null.
    QAction* menuitem(MenuBar m, Command command) const;
    // The top-level popups of bar `m`.
    const std::vector<QMenu*>& menus(MenuBar m) const;

    // Client layout: toolbar strip, status window, intro, background window.
    void layoutclient();
    void createintro();
    void destroyintro();
    // 600 x 440 while the intro shows, else 300 x 240.
    void updateminimumsize();

    // The close question; true when the player answered OK.
    bool confirmclose();
    // A game's windows were made: the cells take the keyboard, and Tab goes from them to
    // the toolbar's number boxes and back.
    void takekeyboard();
    // Milliseconds after the last resize step at which a resize counts as ended.
    static constexpr int RESIZEEND_MS = 250;

Q_SIGNALS:
    // The close was confirmed and the settings written: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bar {
        std::vector<QMenu*> menus;
        std::map<Command, const char*> items; // each command of the bar, with the text it shows there
    };
    void buildactions();
    void buildmenus();
    void resizeended();

    QWidget* clientarea = nullptr;
    Toolbar* tools = nullptr;
    QPointer<Intro> intrownd;
    Bar bars[4];
    MenuBar current = MenuBar::General;
    std::map<Command, QAction*> actions;
    QTimer resizetimer;
    bool closing = false;
};

} // namespace tessels
