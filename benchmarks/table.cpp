// What a frame at the table costs on the software renderer at 1280 x 720: the game's step and the drawing of what
// changed.

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "support/Memory.h"
#include "support/SignedInGame.h"
#include "support/TablePlayer.h"
#include "table/cards/CCard.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numbers>
#include <optional>

namespace {

using test::TablePlayer;

test::Game* game = nullptr;
TablePlayer* player = nullptr;

class Frames {
public:
    /// Steps and draws one frame.
    void Run() {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t processorAtStart = std::clock();
        game->Step();
        game->Draw();
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        processorMilliseconds.push_back(1e3 * static_cast<double>(std::clock() - processorAtStart) / CLOCKS_PER_SEC);
    }

    /// The processor time, of all threads together, says more than the clock on a busy machine.
    void Report(benchmark::State& state) {
        for (const auto& [prefix, times] : {std::pair{"", &milliseconds}, {"cpu_", &processorMilliseconds}}) {
            std::ranges::sort(*times);
            for (const auto& [name, percent] : {std::pair{"median_ms", 50U}, {"p99_ms", 99U}, {"worst_ms", 100U}})
                state.counters[std::string(prefix) + name] = (*times)[(times->size() - 1) * percent / 100];
        }
    }

private:
    std::vector<double> processorMilliseconds;
    std::vector<double> milliseconds;
};

void OpenAndDraw(const TablePlayer::Seating& seating) {
    player->Open(seating);
    game->Draw();
}

void Memory(benchmark::State& state) {
    for (auto _ : state)
        OpenAndDraw({});
    state.counters["resident_MiB"] = test::ResidentMiB();
}

void SceneChange(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        for (const char* scene : {"mainMenu", "table"}) {
            engine::LoadScene(scene);
            frames.Run();
            game->Wait(3);
        }
    }
    frames.Report(state);
}

/// From the moment the player asks for a new game until its cards lie still.
void Deal(benchmark::State& state) {
    Frames frames;
    OpenAndDraw({});
    for (auto _ : state) {
        TablePlayer::Table().StartNewGame();
        while (!TablePlayer::Table().AcceptsInput())
            frames.Run();
    }
    frames.Report(state);
}

/// The longest run there is, carried round and round over the other piles.
void Drag(benchmark::State& state) {
    Frames frames;
    player->Open({.deal = test::kLongestPileDeal});
    player->BuildLongestPile();
    game->Draw();
    game->Press(TablePlayer::PointOnCard("picche13"));
    for (double angle = 0; state.KeepRunning(); angle += 0.05) {
        frames.Run();
        if (TablePlayer::Table().isSelectedPhase())
            game->Move({640 + 400 * std::cos(angle), 200 + 80 * std::sin(angle)});
    }
    game->Release({});
    frames.Report(state);
}

/// A card carried in circles that pass back over its own pile. The pointer moves in every frame, so a frame in which
/// the card stands still is one that the player sees twice; `longest_frame_ms` is the longest that one picture stays.
void DragOverOwnPile(benchmark::State& state) {
    constexpr double kRadius = 150;
    constexpr double kStep = 0.05;
    Frames frames;
    OpenAndDraw({.deal = test::DealWith({{"stack4", {"cuori9"}}})});
    const CCard& card = *engine::Ref(TablePlayer::Table().GetCardFromName("cuori9"));
    const QPointF home = TablePlayer::PointOnCard("cuori9");
    const QPointF centre = home + QPointF(kRadius, 0);
    game->Press(home);
    QVector3D shown = card.Position();
    std::optional<double> lastMoved;
    double longest = 0;
    for (double angle = std::numbers::pi; state.KeepRunning(); angle += kStep) {
        game->Move(centre + kRadius * QPointF(std::cos(angle), std::sin(angle)));
        frames.Run();
        if (card.Position() == shown)
            continue;
        shown = card.Position();
        // Until the card first moves, it waits for the pointer to get clear of it.
        if (lastMoved)
            longest = std::max(longest, engine::Time() - *lastMoved);
        lastMoved = engine::Time();
    }
    game->Release({});
    frames.Report(state);
    state.counters["longest_frame_ms"] = longest * 1000;
}

/// The table at rest, with its clock ticking.
void Idle(benchmark::State& state) {
    Frames frames;
    OpenAndDraw({});
    for (auto _ : state)
        frames.Run();
    frames.Report(state);
}

void Win(benchmark::State& state) {
    Frames frames;
    player->Open({.deal = test::kQuickDeal});
    player->Win();
    game->Draw();
    for (auto _ : state)
        frames.Run();
    frames.Report(state);
}

BENCHMARK(Memory)->Iterations(1);
BENCHMARK(SceneChange)->Iterations(5);
BENCHMARK(Deal)->Iterations(10);
BENCHMARK(Drag)->Iterations(600);
BENCHMARK(DragOverOwnPile)->Iterations(600);
BENCHMARK(Idle)->Iterations(600);
BENCHMARK(Win)->Iterations(320);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    test::SignedInGame signedIn({.screen = {1280, 720}});
    TablePlayer atTable(signedIn);
    game = &signedIn;
    player = &atTable;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
}
