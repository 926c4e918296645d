// Klondike played plainly, one checked move at a time, with unlimited passes through the stock. It shows only what a
// player sees, and shares no rule with the solver, whose lines it is there to check.
#pragma once

#include "solver/Move.h"

#include <optional>
#include <span>

namespace solver {

class Game {
public:
    Game(const deals::Deck& deck, Draw draw);

    /// The face-up cards of a pile, bottom first.
    std::span<const deals::Card> FaceUp(int pile) const { return piles[pile].faceUp; }
    int CoveredCount(int pile) const { return static_cast<int>(piles[pile].covered.size()); }
    std::optional<deals::Card> WasteTop() const;
    bool IsStockEmpty() const { return stock.empty(); }
    bool IsWon() const;

    bool FitsOnFoundation(deals::Card card) const;
    bool FitsOnPile(deals::Card card, int pile) const;

    /// Makes the move; an illegal one changes nothing and gives false.
    bool Play(const Move& move);

private:
    using Cards = std::vector<deals::Card>;
    struct Pile {
        Cards covered;
        Cards faceUp;
    };

    bool TapStock();
    bool PlayFromWaste(const Move& move);
    bool PlayFromPile(const Move& move);
    bool Drop(std::span<const deals::Card> carried, const Move& move);
    static void TurnUp(Pile& pile);

    Draw draw;
    std::array<Pile, deals::kPileCount> piles;
    Cards stock;
    Cards waste;
    std::array<int, deals::kSuitCount> foundations{};
};

/// Whether every move of the line is legal and the last one leaves the game won.
bool LineWins(const deals::Deck& deck, Draw draw, const Line& line);

} // namespace solver
