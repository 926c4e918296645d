// Finds a way to win a deal, knowing where every card lies. It serves the deal generator and the tests, not the game.
#pragma once

#include "solver/Move.h"

#include <optional>

namespace solver {

/// A line that puts all 52 cards on the foundations, with unlimited passes through the stock; always the same line
/// for the same deal. Every prepared deal has one. The search is bounded, so finding none proves nothing.
std::optional<Line> Solve(const deals::Deck& deck, Draw draw);

/// The same for a deal string; nothing when it is not a valid deal.
std::optional<Line> Solve(const QString& deal, Draw draw);

} // namespace solver
