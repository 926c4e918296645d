/*
 * Gives the search its view of a game: the steps out of a position, the position after each, and a
 * distance and fingerprint to rank and recognise it. Steps offers a lone foundation move when that
 * can do no harm, and otherwise gathers the moves from the piles and the talon. Stock and waste
 * share the talon array, with wasteSize as the border between them. After applies a step to a copy
 * without checking it, so the step must come from Steps of the same position.
 */
#include "solver/Position.h"

#include <algorithm>
#include <bitset>

namespace solver {

using deals::Card;
using Kind = Move::Kind;

namespace {

// What each card that is not yet home adds to the distance, by where it lies.
constexpr int kPileCardCost = 2;
constexpr int kTalonCardCost = 4;
constexpr int kCoveredCardCost = 4;
constexpr int kBuriedCardCost = 2;

constexpr std::uint64_t Mix(std::uint64_t hash, int value) {
    constexpr std::uint64_t kOddMultiplier = 0x9e3779b97f4a7c15;
    // Adding 1 makes a value of 0 count as well; without it, hash 0 and value 0 would stay 0.
    hash = (hash + static_cast<std::uint64_t>(value) + 1) * kOddMultiplier;
    return hash ^ (hash >> 29);
}

} // namespace

void Position::Pile::CutTo(int newSize) {
    size = static_cast<std::uint8_t>(newSize);
    // When the last face-up card leaves, the card below is turned up: covered 3 and size 4 cut to
    // 3 gives covered 2.
    if (covered == size && covered > 0)
        --covered;
}

// Cards that lie under a higher card of their own suit, which therefore has to move to another pile first.
int Position::Pile::BuriedCards() const {
    std::array<std::uint8_t, deals::kSuitCount> highestAbove{};
    int buried = 0;
    for (int place = size - 1; place >= 0; --place) {
        std::uint8_t& highest = highestAbove[static_cast<int>(cards[place].suit)];
        // Going down from the top, a card counts if its suit has already shown a higher one: with
        // 5, 9, 3 of spades, bottom first, only the 5 is buried.
        buried += highest > cards[place].value;
        highest = std::max(highest, cards[place].value);
    }
    return buried;
}

Position::Position(const deals::Deck& deck, Draw draw) : draw(draw) {
    auto next = deck.begin();
    for (int pile = 0; pile < deals::kPileCount; ++pile) {
        piles[pile].covered = static_cast<std::uint8_t>(pile);
        while (piles[pile].size <= pile)
            piles[pile].Push(*next++);
    }
    // The stock is turned from the end of the deck, so reversing it puts the first card to be
    // turned at index 0.
    std::reverse_copy(next, deck.end(), talon.begin());
}

bool Position::GoesHome(Card card) const {
    return home[static_cast<int>(card.suit)] + 1 == card.value;
}

// No card is left that would have to be put on this one. An Ace never has to.
bool Position::IsNeededNoLonger(Card card) const {
    // A red 6 is free to go once clubs and spades are both home up to the 5.
    const auto isHome = [&](deals::Suit suit) { return home[static_cast<int>(suit)] >= card.value - 1; };
    if (card.value <= deals::kAce + 1)
        return true;
    return card.IsRed() ? isHome(deals::Suit::Clubs) && isHome(deals::Suit::Spades)
                        : isHome(deals::Suit::Hearts) && isHome(deals::Suit::Diamonds);
}

std::optional<Step> Position::SafeStep() const {
    for (int from = 0; from < deals::kPileCount; ++from) {
        const Pile& pile = piles[from];
        if (pile.size > 0 && GoesHome(pile.Top()) && IsNeededNoLonger(pile.Top()))
            return Step{{Kind::PileToFoundation, pile.Top(), from}};
    }
    return std::nullopt;
}

std::vector<Step> Position::Steps() const {
    if (const std::optional<Step> safe = SafeStep())
        return {*safe};
    std::vector<Step> steps;
    for (int from = 0; from < deals::kPileCount; ++from)
        AddPileSteps(from, steps);
    AddTalonSteps(steps);
    return steps;
}

void Position::AddPileSteps(int from, std::vector<Step>& steps) const {
    const Pile& pile = piles[from];
    if (pile.size > 0 && GoesHome(pile.Top()))
        steps.push_back({{Kind::PileToFoundation, pile.Top(), from}});
    for (int place = pile.covered; place < pile.size; ++place) {
        const bool isSettledKing = place == 0 && pile.cards[0].value == deals::kKing;
        // Part of a run moves only if that uncovers a card that can go home. At place 0 nothing is
        // covered, so the first test holds and cards[-1] is never read.
        const bool freesCard = place == pile.covered || GoesHome(pile.cards[place - 1]);
        if (freesCard && !isSettledKing)
            AddStepsToPiles({{Kind::PileToPile, pile.cards[place], from}}, steps);
    }
}

void Position::AddTalonSteps(std::vector<Step>& steps) const {
    std::bitset<kTalonSize + 1> reached;
    // Follows the taps until a border comes round again. Drawing three from 4 of 24 cards, the
    // waste grows to 7, 10 and on to 22, then 24, falls to 0, and runs by threes up to 24, where
    // it stops.
    for (int waste = wasteSize, taps = 0; !reached[waste]; waste = WasteSizeAfterTap(waste), ++taps) {
        reached.set(waste);
        if (waste == 0)
            continue;
        const Card card = talon[waste - 1];
        if (GoesHome(card))
            steps.push_back({{Kind::WasteToFoundation, card}, taps});
        AddStepsToPiles({{Kind::WasteToPile, card}, taps}, steps);
    }
}

void Position::AddStepsToPiles(Step step, std::vector<Step>& steps) const {
    const Card card = step.move.card;
    for (step.move.to = 0; step.move.to < deals::kPileCount; ++step.move.to) {
        const Pile& pile = piles[step.move.to];
        if (deals::FitsOnPile(card, pile.size == 0 ? std::nullopt : std::optional(pile.Top())))
            steps.push_back(step);
    }
}

int Position::WasteSizeAfterTap(int before) const {
    return before == talonSize ? 0 : std::min<int>(before + static_cast<int>(draw), talonSize);
}

void Position::TakeFromTalon(Card card) {
    const auto end = talon.begin() + talonSize;
    const auto taken = std::find(talon.begin(), end, card);
    std::shift_left(taken, end, 1);
    // The cards before the taken one are now the waste, which accounts for the taps too: taking
    // index 5 from a waste of 6 leaves 5.
    wasteSize = static_cast<std::uint8_t>(taken - talon.begin());
    --talonSize;
}

Position Position::After(const Step& step) const {
    const Move& move = step.move;
    Position next = *this;
    if (move.to >= 0)
        next.piles[move.to].Push(move.card);
    else
        ++next.home[static_cast<int>(move.card.suit)];

    if (move.from < 0) {
        next.TakeFromTalon(move.card);
        return next;
    }
    const Pile& source = piles[move.from];
    // CutTo leaves old cards beyond size, but the step's card lies below size and so is found
    // first.
    const int picked = static_cast<int>(std::ranges::find(source.cards, move.card) - source.cards.begin());
    // A card bound for a foundation is the top one, so this loop does not run then and move.to is
    // not used as an index of -1.
    for (int place = picked + 1; place < source.size; ++place)
        next.piles[move.to].Push(source.cards[place]);
    next.piles[move.from].CutTo(picked);
    return next;
}

bool Position::IsWon() const {
    return std::ranges::min(home) == deals::kKing;
}

int Position::Distance() const {
    // A fresh deal starts at 24 * 4 for the talon, 28 * 2 for the piles and 21 * 4 for covered
    // cards, 236 in all, plus 2 for each buried card.
    int distance = talonSize * kTalonCardCost;
    for (const Pile& pile : piles)
        distance += pile.size * kPileCardCost + pile.covered * kCoveredCardCost + pile.BuriedCards() * kBuriedCardCost;
    return distance;
}

std::uint64_t Position::Fingerprint() const {
    // From a multiple of the draw, or from the full waste, taps reach the same cards, so these
    // borders all count as 0. A border of 4 when drawing three also reaches 7 and 10, and has to
    // stay distinct. The talon's cards need no hashing: they are those neither home nor in a pile,
    // in an order that never changes.
    const bool isInStep = wasteSize % static_cast<int>(draw) == 0 || wasteSize == talonSize;
    std::uint64_t fingerprint = Mix(0, isInStep ? 0 : wasteSize);
    for (const std::uint8_t top : home)
        fingerprint = Mix(fingerprint, top);
    for (const Pile& pile : piles) {
        std::uint64_t hash = Mix(0, pile.covered);
        for (int place = 0; place < pile.size; ++place)
            hash = Mix(hash, pile.cards[place].Index());
        // A sum does not depend on the order of the piles, while the chained Mix keeps the order
        // of cards within one.
        fingerprint += hash;
    }
    return fingerprint;
}

} // namespace solver
