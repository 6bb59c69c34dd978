// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer.
#include "ui/helpwindow.h"

#include "ui/mainwindow.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tessels {

namespace {
// The QPointer empties itself when the window is deleted on close, so the next showhelp builds a
// new one.
QPointer<HelpWindow> current;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(tr("Radoz Or Uveraza Help"));
    // Closing deletes the window, which empties current.
    setAttribute(Qt::WA_DeleteOnClose);
    view = new QTextBrowser(this);
    view->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    resize(720, 540);
}

bool HelpWindow::open(const QString& file) {
    QFileInfo info(file);
    if (!info.isFile()) return false;
    // An absolute local URL lets the browser resolve the page's relative links from the help
    // folder.
    view->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

HelpWindow* helpwindow() { return current.data(); }

void showhelp(QtShell& shell, const QString& topic) {
    const QString folder = programpath(shell.g, HELPFOLDER);
    const QString page = folder + "/" + topic;
    // The page is checked before any window is made, so a missing help only shows the message box.
    if (!QFileInfo(page).isFile()) {
        shell.ask(localtext(QCoreApplication::translate("HelpWindow", "The help \"%1\" (%2) was not found in the program folder.")
                      .arg(QString::fromLatin1(HELPFOLDER), topic)),
                  localtext(QCoreApplication::translate("HelpWindow", "Help")), Buttons::OK);
        return;
    }
    // An open help window is reused and switched to the new page.
    if (!current) current = new HelpWindow(shell.main);
    current->open(page);
    current->show();
    // An existing window may sit behind the main window, so it is raised and activated.
    current->raise();
    current->activateWindow();
}

} // namespace tessels
