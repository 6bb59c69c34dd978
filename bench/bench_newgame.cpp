// SPDX-License-Identifier: GPL-3.0-or-later
// A new random puzzle in the running game, from OK in the "Random Game Options"
// dialog to the painted grid: the main window at 1024 x 768 with its intro, a
// 99 x 99 puzzle of 60% black with the ambiguity fix. The whole road is timed,
// and once more in its parts (generation, fix with its progress dialog, game
// windows with clue layout and autosize, the first paint) as counters in ms.
#include "engine/engine.h"
#include "making/making.h"
#include "ui/app.h"
#include "ui/dialogs/randomdialog.h"
#include "ui/mainwindow.h"
#include "ui/qtshell.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace tessels {
namespace {

QString programdir;

void layout(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString src = it.next();
        QString dst = to + "/" + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(src, dst);
    }
}

// The program started and shown, as the player sees it before New Random Puzzle.
struct Program {
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Game& g = *game;
    QtShell shell{g};
    std::unique_ptr<MainWindow> w;

    explicit Program(int type) {
        w.reset(startprogram(g, shell, programdir));
        w->resize(1024, 768);
        w->show();
        QApplication::processEvents();
        g.settings.randomtype = type;
        g.settings.blackpct = 60;
        g.settings.fixambigs = 1;
        g.settings.rdiff = 0;
        g.xblocks = g.yblocks = 99;
    }
    ~Program() {
        shell.destroyGameWindows();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g.shell = nullptr;
    }
    // Everything queued by the start handled and the window painted.
    void painted() {
        QApplication::processEvents();
        w->repaint();
    }
};

// Argument: the pattern type (0 noise, 1 and up shapes with their own progress dialog).
void BM_NewRandom99FixToPainted(benchmark::State& state) {
    Program p(int(state.range(0)));
    for (auto _ : state) {
        RandomDialog dialog(p.shell, p.w.get());
        dialog.accept();
        p.painted();
    }
    if (p.g.playing != PLAY_RANDOM || p.g.xblocks != 99) state.SkipWithError("no 99 x 99 game started");
    state.counters["blocksize"] = p.g.settings.blocksize;
}
BENCHMARK(BM_NewRandom99FixToPainted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same road cut into its parts, each as a counter in ms per new game.
void BM_NewRandom99Parts(benchmark::State& state) {
    Program p(int(state.range(0)));
    Game& g = p.g;
    struct Grids { Grid a; };
    auto grids = std::make_unique<Grids>();
    double gen = 0, fix = 0, start = 0, paint = 0;
    uint32_t seed = 1;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        initgrid(g, grids->a, 99, 99, g.settings.blackpct, g.settings.randomtype, seed++);
        gen += double(t.nsecsElapsed()) / 1e6;
        t.start();
        fixambiguities(g, 99, 99, grids->a);
        fix += double(t.nsecsElapsed()) / 1e6;
        t.start();
        copygrid(g.realblock, grids->a);
        g.xblocks = g.yblocks = 99;
        g.playing = PLAY_RANDOM;
        cleargrid(g.block);
        initclues(g, g.realblock, g.vclues, g.hclues, true);
        startgame(g);
        start += double(t.nsecsElapsed()) / 1e6;
        t.start();
        p.painted();
        paint += double(t.nsecsElapsed()) / 1e6;
    }
    using C = benchmark::Counter;
    state.counters["generate_ms"] = C(gen, C::kAvgIterations);
    state.counters["fix_ms"] = C(fix, C::kAvgIterations);
    state.counters["startgame_ms"] = C(start, C::kAvgIterations);
    state.counters["paint_ms"] = C(paint, C::kAvgIterations);
}
BENCHMARK(BM_NewRandom99Parts)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessels

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    tessels::programdir = dir.path();
    tessels::layout(QString(TESSELS_SOURCE_DIR) + "/data", tessels::programdir);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
