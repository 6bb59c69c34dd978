// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program.
#include "ui/app.h"

#include "engine/model.h"
#include "engine/settings.h"
#include "files/files.h"
#include "ui/mainwindow.h"
#include "ui/programdir.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/text.h"
#include "ui/windowplace.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

#include <memory>

namespace tessels {

// Starts the program. runapp makes the QApplication, installs the translations and names the
// application. prepareprogramdir then finds the shipped data, fills the player's folder from it
// and makes that folder current. With that folder, runapp creates the Game and its QtShell.
// startprogram attaches the shell, sets the folders, loads resources, settings, records and
// Challenge tables, and builds the main window. The event loop runs until the window's closed
// signal quits it.
void initfolders(Game& g, const QString& dir) {
    const QString base = QDir(dir).absolutePath();
    const std::string b = localpath(base);
    QFileInfo puzzles(QDir(base).filePath("Puzzles"));
    // nonodir becomes the "Puzzles" subfolder when it exists as a directory; otherwise both
    // arguments are the same base path.
    setfolders(g, b, puzzles.isDir() ? localpath(puzzles.absoluteFilePath()) : b);
}

MainWindow* startprogram(Game& g, QtShell& shell, const QString& dir) {
    setshell(g, &shell);
    initfolders(g, dir);
    removestaletemporaries(g);
    initfonts();
    initpics(g);
    initcolours(g);
    loadsettings(g);
    initbrushes(g);
    inithiscores(g);
    initchallenge(g);
    auto* w = new MainWindow(g, shell);
    loadwindowplace(*w, programpath(g, WINDOWFILE));
    return w;
}

QString prepareprogramdir() {
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString dir = userprogramdir(env);
    const QStringList candidates = datacandidates(QCoreApplication::applicationDirPath(), env);
    const QString data = finddatadir(candidates);
    QString error;
    if (data.isEmpty()) {
        std::fprintf(stderr, "tessels: the game's data (Puzzles, Resources) was not found in %s\n",
                     qPrintable(candidates.join(", ")));
        // Without data the folder is still created, so setCurrent below has a directory to enter.
        // A failed layout is only reported. Start-up goes on in both cases.
        QDir().mkpath(dir);
    } else if (!layoutprogramdir(data, dir, &error)) {
        std::fprintf(stderr, "tessels: %s\n", qPrintable(error));
    }
    QDir::setCurrent(dir);
    return dir;
}

QStringList translationdirs(const QString& appdir, const QProcessEnvironment& env) {
    QStringList dirs{QDir::cleanPath(appdir + "/translations")};
    for (const QString& d : datacandidates(appdir, env)) dirs << QDir::cleanPath(d + "/translations");
    return dirs;
}

bool installtranslations(const QLocale& locale, const QStringList& dirs) {
    // Kept for the life of the program: the application holds them by pointer.
    static QTranslator qt, own;
    if (qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    for (const QString& d : dirs)
        if (own.load(locale, "tessels", "_", d)) return QCoreApplication::installTranslator(&own);
    return false;
}

int runapp(int argc, char** argv) {
    QApplication app(argc, argv);
    installtranslations(QLocale::system(), translationdirs(QCoreApplication::applicationDirPath(),
                                                           QProcessEnvironment::systemEnvironment()));
    QApplication::setApplicationName("Tessels");
    QApplication::setDesktopFileName(APPID);
    QApplication::setWindowIcon(QIcon::fromTheme(APPID));
    const QString dir = prepareprogramdir();
    auto game = std::make_unique<Game>();
    QtShell shell(*game);
    std::unique_ptr<MainWindow> w(startprogram(*game, shell, dir));
    // Queued, so quit runs only after the closed signal's other handlers have returned.
    QObject::connect(w.get(), &MainWindow::closed, &app, &QApplication::quit, Qt::QueuedConnection);
    w->show();
    int code = app.exec();
    w.reset();
    // The window goes first, while the application and game still exist. The game's shell pointer
    // is then cleared, because shell, declared after game, is destroyed before it.
    game->shell = nullptr;
    return code;
}

} // namespace tessels
