// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the intro screen painted: folders, fonts, pictures, colours,
// settings, brushes, records, Challenge tables, the main window with its menus,
// toolbar and intro, shown and painted. The program directory is laid out from
// data/ once. The first start in the process (cold: font database, picture
// plug-ins) is timed and printed apart from the repeated (warm) starts.
#include "engine/model.h"
#include "ui/app.h"
#include "ui/mainwindow.h"
#include "ui/qtshell.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

QString programdir;

// Copies data/ into `to`.
void layout(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString src = it.next();
        QString dst = to + "/" + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::copy(src, dst);
    }
}

// One start-up up to the painted intro; the window is closed without the question.
void startonce() {
    auto g = std::make_unique<tessels::Game>();
    tessels::QtShell shell(*g);
    std::unique_ptr<tessels::MainWindow> w(tessels::startprogram(*g, shell, programdir));
    w->show();
    QCoreApplication::processEvents();
    w->repaint();
    benchmark::DoNotOptimize(w->isVisible());
    w.reset();
    g->shell = nullptr;
}

void BM_StartupToIntroPainted(benchmark::State& state) {
    for (auto _ : state) startonce();
}
BENCHMARK(BM_StartupToIntroPainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer cold;
    cold.start();
    const std::clock_t cpu0 = std::clock();
    QApplication app(argc, argv);
    const qint64 appms = cold.elapsed();
    QTemporaryDir dir;
    programdir = dir.path();
    layout(QString(TESSELS_SOURCE_DIR) + "/data", programdir);
    const std::clock_t cpu1 = std::clock();
    cold.restart();
    startonce();
    const qint64 startms = cold.elapsed();
    const std::clock_t cpu2 = std::clock();
    auto cpums = [](std::clock_t a, std::clock_t b) { return static_cast<long long>((b - a) * 1000 / CLOCKS_PER_SEC); };
    std::printf("cold start-up (first in process): QApplication %lld ms (cpu %lld) + start-up to intro painted "
                "%lld ms (cpu %lld)\n",
                static_cast<long long>(appms), cpums(cpu0, cpu1), static_cast<long long>(startms), cpums(cpu1, cpu2));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
