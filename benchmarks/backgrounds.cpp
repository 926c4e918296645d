// The cost of one frame of each animated background on the software renderer, at 1280 x 720: the game's step and the
// repainting of what moved, under 49 cards.
#include "support/Backgrounds.h"

#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "table/backgrounds/Scenery.h"

#include <QSignalSpy>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFrames = 600;
constexpr double kWarmUpSeconds = 30;

/// What moves behind a card has the card repainted too.
void LayOutCards() {
    constexpr int kPiles = 7;
    constexpr int kMiddlePile = kPiles / 2;
    constexpr int kCardDepth = 3000;
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int row = 0; row < pile + 4; ++row) {
            world::SpriteRenderer* card = CreateScenery(nullptr, "LocalCards/Rear/back_0", 1.55F, kCardDepth + row);
            card->SetSolid(true);
            card->SetLocalPosition({1.7F * float(pile - kMiddlePile), 3.5F - 0.55F * float(row), 0});
        }
    }
}

void RunFrames(benchmark::State& state, test::Backgrounds& table) {
    table.Wait(kWarmUpSeconds);
    table.Picture();
    // The driver holds back the window's requests to repaint, so they are handed to it directly.
    QObject& window = table.Runtime().MainWindow();
    const QSignalSpy painted(&table.Runtime().MainWindow(), &QQuickWindow::frameSwapped);
    for (auto _ : state) {
        table.Runtime().Step(engine::kFrameSeconds);
        QEvent repaint(QEvent::UpdateRequest);
        window.event(&repaint);
    }
    state.counters["painted"] = double(painted.count());
}

} // namespace

int main(int argc, char** argv) {
    using enum ZR::BACKGROUND_ANIM;
    benchmark::Initialize(&argc, argv);
    test::Backgrounds table({.screen = {1280, 720}});
    LayOutCards();
    const auto add = [&](const QString& name, auto choose) {
        const auto run = [&table, choose](benchmark::State& state) {
            choose();
            RunFrames(state, table);
        };
        benchmark::RegisterBenchmark(qPrintable(name), run)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
    };
    for (const ZR::BACKGROUND_ANIM scene : {SEA_BOTTOM, WINTER, FOREST, RAIN, SPRINGS, OCEAN})
        add(ZR::ToString(scene), [&table, scene] { table.ChooseScene(scene); });
    add("VEGAS", [&table] { table.PlayVegas(); });
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
