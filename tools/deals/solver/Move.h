// One action of a player at the table, and a line of play made of them.
#pragma once

#include "deals/Deal.h"

#include <vector>

namespace solver {

/// The value is the number of cards that one tap on the stock turns.
enum class Draw : std::uint8_t { One = 1, Three = 3 };

struct Move {
    enum class Kind : std::uint8_t {
        TapStock, ///< Turns cards, or takes the waste back when the stock is empty.
        WasteToPile,
        WasteToFoundation,
        PileToPile,
        PileToFoundation,
    };

    Kind kind = Kind::TapStock;
    deals::Card card{}; ///< The card that is picked up, with whatever lies on it.
    int from = -1;      ///< Pile 0 to 6, where the kind starts at a pile.
    int to = -1;        ///< Pile 0 to 6, where the kind ends at a pile.
};

using Line = std::vector<Move>;

} // namespace solver
