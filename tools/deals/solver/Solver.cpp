/*
 * Searches best first from the dealt position and, once a position is won, reads the line back
 * through the parents. Each new position is stored in nodes, its fingerprint in seen and its index
 * in open, from which the most promising is taken next.
 */
#include "solver/Solver.h"

#include "solver/Position.h"

#include <algorithm>
#include <deque>
#include <queue>
#include <tuple>
#include <unordered_set>

namespace solver {

namespace {

// Checked before a position is expanded, so the steps of the last one may go slightly past it.
constexpr std::size_t kMaxPositions = 100'000;

struct Node {
    Position position;
    const Node* parent = nullptr;
    Step step;
};

struct Candidate {
    int distance = 0;
    int taps = 0;
    std::size_t node = 0;

    /// The queue serves its greatest entry: the nearest to a win, then the fewest taps, then the latest found.
    bool operator<(const Candidate& other) const {
        // Distance and taps are compared with the sides swapped, so a distance of 90 ranks above
        // 100; the node index is not, so the later one wins.
        return std::tie(other.distance, other.taps, node) < std::tie(distance, taps, other.node);
    }
};

Line LineTo(const Node& last) {
    Line line;
    for (const Node* node = &last; node->parent; node = node->parent) {
        line.push_back(node->step.move);
        // The line is built backwards, so the taps follow their move here and come before it once
        // reversed.
        line.insert(line.end(), node->step.taps, Move{Move::Kind::TapStock});
    }
    std::ranges::reverse(line);
    return line;
}

} // namespace

std::optional<Line> Solve(const deals::Deck& deck, Draw draw) {
    // A deque keeps its elements in place when it grows at the end, which the parent pointers and
    // the node reference below rely on.
    std::deque<Node> nodes{{Position(deck, draw), nullptr, {}}};
    std::unordered_set<std::uint64_t> seen{nodes.front().position.Fingerprint()};
    std::priority_queue<Candidate> open;
    open.push({});

    while (!open.empty() && nodes.size() < kMaxPositions) {
        const Node& node = nodes[open.top().node];
        open.pop();
        if (node.position.IsWon())
            return LineTo(node);
        for (const Step& step : node.position.Steps()) {
            const Position next = node.position.After(step);
            if (!seen.insert(next.Fingerprint()).second)
                continue;
            // The size is the index that the push_back below will fill, so this has to come first.
            open.push({next.Distance(), step.taps, nodes.size()});
            nodes.push_back({next, &node, step});
        }
    }
    return std::nullopt;
}

std::optional<Line> Solve(const QString& deal, Draw draw) {
    const std::optional<deals::Deck> deck = deals::ParseDeal(deal);
    return deck ? Solve(*deck, draw) : std::nullopt;
}

} // namespace solver
