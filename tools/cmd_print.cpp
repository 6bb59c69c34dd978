// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool print [--solution] [--outline] PUZZLE.tsl OUT.bmp|OUT.pdf
// The printed layout of a puzzle without a display: a .bmp gets the 16-pixel
// layout bitmap, a .pdf one page laid out as the game prints it, on A4.
#include "command.h"
#include "files/files.h"
#include "print/layout.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tessels::tool {

static const char* const printusage = "print [--solution] [--outline] PUZZLE.tsl OUT.bmp|OUT.pdf";

static bool endswith(const std::string& s, const char* suffix) {
    const QString q = QString::fromLocal8Bit(s.c_str());
    return q.endsWith(QString(suffix), Qt::CaseInsensitive) && q.size() > int(std::strlen(suffix));
}

static int cmdprint(const Args& a) {
    bool solution = false, outline = false;
    std::vector<std::string> files;
    for (const std::string& o : a) {
        if (o == "--solution")
            solution = true;
        else if (o == "--outline")
            outline = true;
        else if (o.rfind("-", 0) == 0)
            return usage(printusage);
        else
            files.push_back(o);
    }
    if (files.size() != 2) return usage(printusage);
    const std::string& out = files[1];
    const bool pdf = endswith(out, ".pdf");
    if (!pdf && !endswith(out, ".bmp")) return usage(printusage);

    auto g = std::make_unique<Game>();
    std::string error;
    if (!loadpuzzlefile(*g, files[0], &error)) {
        std::fprintf(stderr, "tessels-tool print: %s: %s\n", files[0].c_str(), printable(error).c_str());
        return 1;
    }
    g->settings.printsol = solution ? 1 : 0;
    g->settings.printborder = outline ? 1 : 0;

    // Fonts need a GUI application; the offscreen platform needs no display. Qt's
    // own notes on its environment are not the tool's output.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char name[] = "tessels-tool";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);

    const QString path = QString::fromLocal8Bit(out.c_str());
    QString reason;
    const bool ok = pdf ? savepdffile(*g, printgrid(*g), path, &reason)
                        : savebmpfile(print(*g, printgrid(*g), arial8()), path, &reason);
    if (!ok) {
        std::fprintf(stderr, "tessels-tool print: %s: %s\n", out.c_str(), printable(reason.toLocal8Bit().toStdString()).c_str());
        return 1;
    }
    return 0;
}

static Registration reg("print", printusage, cmdprint);

} // namespace tessels::tool
