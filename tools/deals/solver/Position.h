// A game as the solver sees it: every card known, and small enough to copy. Taps on the stock are not steps of their
// own; a step may take any stock or waste card that tapping can bring to the top of the waste.
#pragma once

#include "solver/Move.h"

#include <optional>

namespace solver {

/// A card move, and the taps on the stock that come before it.
struct Step {
    Move move;
    int taps = 0;
};

class Position {
public:
    Position(const deals::Deck& deck, Draw draw);

    /// The steps worth trying. Cards never come back from a foundation.
    std::vector<Step> Steps() const;
    Position After(const Step& step) const;

    bool IsWon() const;
    /// A guess at the work that is left; the search tries the lowest first.
    int Distance() const;
    /// Equal for positions that differ only in the order of the piles or in taps that change nothing.
    std::uint64_t Fingerprint() const;

private:
    static constexpr int kLongestPile = deals::kPileCount - 1 + deals::kKing;
    static constexpr int kTalonSize = deals::kDeckSize - deals::kFirstStockCard;

    struct Pile {
        std::array<deals::Card, kLongestPile> cards;
        std::uint8_t size = 0;
        std::uint8_t covered = 0;

        deals::Card Top() const { return cards[size - 1]; }
        void Push(deals::Card card) { cards[size++] = card; }
        void CutTo(int newSize);
        int BuriedCards() const;
    };

    bool GoesHome(deals::Card card) const;
    bool IsNeededNoLonger(deals::Card card) const;
    std::optional<Step> SafeStep() const;
    void AddPileSteps(int from, std::vector<Step>& steps) const;
    void AddTalonSteps(std::vector<Step>& steps) const;
    void AddStepsToPiles(Step step, std::vector<Step>& steps) const;
    int WasteSizeAfterTap(int before) const;
    void TakeFromTalon(deals::Card card);

    std::array<Pile, deals::kPileCount> piles;
    /// The waste, bottom first, followed by the stock, top first: tapping moves only the border between them.
    std::array<deals::Card, kTalonSize> talon;
    std::uint8_t talonSize = kTalonSize;
    std::uint8_t wasteSize = 0;
    std::array<std::uint8_t, deals::kSuitCount> home{};
    Draw draw;
};

} // namespace solver
