// SPDX-License-Identifier: GPL-3.0-or-later
// Rendering speed of the game windows: a full repaint of a 100 x 100 cell window
// at block size 14, and the whole road of a click on a cell (the marking rules,
// the checks, the repaint of the cell and of its mini picture cell).
#include "engine/engine.h"
#include "support/fixtures.h"
#include "ui/gamearea.h"
#include "ui/qtshell.h"
#include "ui/resources.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace tessels {
namespace {

// A shell without the end-of-game dialogs, so that a solved grid cannot block.
class QuietShell : public QtShell {
public:
    using QtShell::QtShell;
    void showCongratulations(const Congratulations&) override {}
    std::string askName(const std::string& last) override { return last; }
    void saveHiscores() override {}
    void rewritePuzzle(const std::string&) override {}
};

// A 100 x 100 game in play at block size 14, a third of the cells decided.
struct Bench {
    std::unique_ptr<Game> game = makegame();
    Game& g = *game;
    QuietShell shell{g};

    explicit Bench(int rules = 0) {
        g.shell = &shell;
        g.settings.basedir = TESSELS_SOURCE_DIR "/data";
        initresources(g);
        g.settings.autosize = 0;
        g.settings.blocksize = 14;
        g.xblocks = g.yblocks = 100;
        srand(g, 1);
        for (int x = 0; x < 100; x++)
            for (int y = 0; y < 100; y++) g.realblock[x][y] = rand(g) % 100 < 60;
        cleargrid(g.block);
        initclues(g, g.realblock, g.vclues, g.hclues, true);
        g.playing = PLAY_PUZZLE;
        g.settings.rules = rules;
        startgame(g);
        shell.area->resize(1200, 900);
        QApplication::processEvents();
        for (int x = 0; x < 100; x++)
            for (int y = 0; y < 100; y++)
                if ((x + 2 * y) % 3 == 0 && g.crules != RULES_MINESWEEPER)
                    g.block[x][y] = g.realblock[x][y] ? CELL_BLACK : CELL_MARKED;
        shell.repaintGrid();
        QApplication::processEvents();
    }
    ~Bench() {
        shell.destroyGameWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget* find(const char* name) { return shell.area->findChild<QWidget*>(name); }
};

// Argument: the rules setting (0 standard, 4 minesweeper: every cell raised).
void BM_FullRepaint100x100(benchmark::State& state) {
    Bench b(int(state.range(0)));
    QWidget* cells = b.find("gamewnd");
    QImage img(cells->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        cells->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["pixels"] = double(cells->width()) * cells->height();
}
BENCHMARK(BM_FullRepaint100x100)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) paints++;
        return false;
    }
};

void BM_ClickToRepaintedCell(benchmark::State& state) {
    Bench b;
    QWidget* cells = b.find("gamewnd");
    PaintCounter cellpaints, minipaints;
    cells->installEventFilter(&cellpaints);
    b.find("minigridwnd")->installEventFilter(&minipaints);
    const int B = b.g.settings.blocksize;
    int i = 0;
    for (auto _ : state) {
        // Cells of the visible corner in turn: each click toggles a cell black or back.
        int x = i % 10, y = (i / 10) % 10;
        i++;
        QPointF at(B * x + B / 2, B * y + B / 2), global = cells->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(cells, &press);
        QCoreApplication::sendEvent(cells, &release);
        QApplication::processEvents(); // the repaint of the cell and of the mini picture
    }
    if (b.g.playing != PLAY_PUZZLE) state.SkipWithError("the game ended during the benchmark");
    // Each click must have repainted its cell and its mini picture cell.
    state.counters["cellpaints"] = benchmark::Counter(cellpaints.paints, benchmark::Counter::kAvgIterations);
    state.counters["minipaints"] = benchmark::Counter(minipaints.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClickToRepaintedCell)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessels

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
