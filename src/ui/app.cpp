// Start-up of the program.
#include "ui/app.h"

#include "engine/model.h"
#include "files/files.h"
#include "ui/mainwindow.h"
#include "ui/qtshell.h"
#include "ui/resources.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace tessels {

void initfolders(Game& g, const QString& dir) {
    const QString base = QDir(dir).absolutePath();
    const std::string b = base.toLocal8Bit().toStdString();
    g.basedir = b;
    g.imagedir = b;
    g.gamedir = b;
    QFileInfo puzzles(QDir(base).filePath("Puzzles"));
    g.nonodir = puzzles.isDir() ? puzzles.absoluteFilePath().toLocal8Bit().toStdString() : b;
}

MainWindow* startprogram(Game& g, QtShell& shell, const QString& dir) {
    g.shell = &shell;
    initfolders(g, dir);
    initfonts();
    initpics(g);
    initcolours(g);
    loadsettings(g);
    initbrushes(g);
    inithiscores(g);
    initchallenge(g);
    return new MainWindow(g, shell);
}

int runapp(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessels");
    auto game = std::make_unique<Game>();
    QtShell shell(*game);
    std::unique_ptr<MainWindow> w(startprogram(*game, shell, QDir::currentPath()));
    QObject::connect(w.get(), &MainWindow::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    w->show();
    int code = app.exec();
    w.reset();
    game->shell = nullptr;
    return code;
}

} // namespace tessels
