// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: the HTML pages of the folder "rodevadi.ziv" beside the program,
// shown in a window of their own.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tessels {

class QtShell;

// The folder holding the help pages, and its two topics.
inline constexpr const char* HELPFOLDER = "rodevadi.ziv";
inline constexpr const char* HELPHOME = "index.htm";
inline constexpr const char* HELPWHATIS = "whatisatessel.htm";

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);
    // Shows page `file`; false when it does not exist.
    bool open(const QString& file);
    QTextBrowser* browser() const { return view; }

private:
    QTextBrowser* view = nullptr;
};

// Opens the help at `topic` (a page of the help folder) beside the main window,
// reusing the open help window; a missing help is reported in a message box.
void showhelp(QtShell& shell, const QString& topic);
// The help window if one is open.
HelpWindow* helpwindow();

} // namespace tessels
