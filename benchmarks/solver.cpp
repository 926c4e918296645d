// Solves every prepared deal once and reports the spread of the times, and how long the winning lines are.

#include "solver/Solver.h"
#include "deals/DealPool.h"
#include "engine/Resources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kDealCount = deals::kLevelCount * deals::kDealsPerLevel;

// Sorts its own copy, so the caller's order stays as it was. The index rounds down: of 4 values,
// 50 percent picks 3 * 50 / 100 = 1, the second smallest, and 100 picks the last. The list must
// not be empty, or size() - 1 wraps around.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

void SolvePreparedDeals(benchmark::State& state, solver::Draw draw) {
    const deals::DealPool pool(engine::FindResource("RendelloDB", {"sqlite"}));
    std::vector<double> milliseconds;
    std::vector<double> moves;
    for (int index = 0; state.KeepRunning(); ++index) {
        // Levels count from 1 and the deals within a level from 0, so an index equal to
        // kDealsPerLevel means deal 0 of level 2.
        const QString deal = pool.Find(index / deals::kDealsPerLevel + 1, index % deals::kDealsPerLevel).value();
        QElapsedTimer timer;
        // Started after the lookup, so that the counters hold solving time alone.
        timer.start();
        const solver::Line line = solver::Solve(deal, draw).value();
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        moves.push_back(static_cast<double>(line.size()));
    }
    state.counters["median_ms"] = Percentile(milliseconds, 50);
    state.counters["p99_ms"] = Percentile(milliseconds, 99);
    state.counters["worst_ms"] = Percentile(milliseconds, 100);
    state.counters["median_moves"] = Percentile(moves, 50);
}

// One iteration for each deal: more would ask for a level past the last, fewer would leave deals
// out.
BENCHMARK_CAPTURE(SolvePreparedDeals, DrawOne, solver::Draw::One)->Iterations(kDealCount);
BENCHMARK_CAPTURE(SolvePreparedDeals, DrawThree, solver::Draw::Three)->Iterations(kDealCount);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
