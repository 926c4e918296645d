// The game as a process, on the software renderer at 1280 x 720: how soon it shows something, what it costs while the
// player thinks, and whether it grows.

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Window.h"
#include "support/Memory.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

test::Game* game = nullptr;

/// From starting the real program on a fresh data folder until its renderer reports a finished frame.
void FirstFrame(benchmark::State& state) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const QTemporaryDir folder;
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setReadChannel(QProcess::StandardError);
        QElapsedTimer timer;
        timer.start();
        program.start(QCoreApplication::applicationDirPath() + "/rendello",
                      {"--screen", "1280x720", "--data-dir", folder.path()});
        while (!program.readAll().contains("Frame rendered"))
            if (!program.waitForReadyRead())
                return state.SkipWithError("the game drew nothing");
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        program.kill();
        program.waitForFinished();
    }
    // Every start counts, so the slowest says more than the mean.
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}

/// Sixty steps a second by the wall clock, drawing only when the window asks to, as the real program does.
class RealTime : public QObject {
public:
    void Run(int seconds) {
        game->Runtime().MainWindow().installEventFilter(this);
        startTimer(16, Qt::PreciseTimer);
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    void timerEvent(QTimerEvent*) override {
        game->Runtime().Step(engine::kFrameSeconds);
        if (wantsDrawing)
            game->Draw();
        wantsDrawing = false;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        wantsDrawing = wantsDrawing || event->type() == QEvent::UpdateRequest;
        return false;
    }

    bool wantsDrawing = false;
};

void MeasureIdling(benchmark::State& state) {
    constexpr int kSeconds = 10;
    game->Draw();
    const std::clock_t before = std::clock();
    for (auto _ : state)
        RealTime().Run(kSeconds);
    state.counters["percent_of_a_core"] =
        100.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / kSeconds;
}

void IdleStartMenu(benchmark::State& state) {
    MeasureIdling(state);
}

void IdleTable(benchmark::State& state) {
    test::TablePlayer(*game).Open();
    MeasureIdling(state);
}

/// Each game is dealt, drawn and played a little, and left for the main menu.
void PlayGames(int count) {
    for (int played = 0; played < count; ++played) {
        test::TablePlayer player(*game);
        player.Open();
        player.TapStock(3);
        game->Draw();
        engine::LoadScene("mainMenu");
        game->Wait(3);
        game->Draw();
    }
}

void GrowthOver200Games(benchmark::State& state) {
    constexpr int kGamesToFillTheCaches = 20;
    PlayGames(kGamesToFillTheCaches);
    const double before = test::ResidentMiB();
    for (auto _ : state)
        PlayGames(200);
    state.counters["growth_MiB"] = test::ResidentMiB() - before;
}

BENCHMARK(FirstFrame)->Iterations(10)->UseManualTime();
BENCHMARK(IdleStartMenu)->Iterations(1);
BENCHMARK(IdleTable)->Iterations(1);
BENCHMARK(GrowthOver200Games)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    test::SignedInGame signedIn({.screen = {1280, 720}, .settings = {{"server", QJsonObject{{"forceRemoveAds", 1}}}}});
    game = &signedIn;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
