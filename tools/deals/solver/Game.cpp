/*
 * Keeps the table of one game and judges each move against it. Play hands a move to the stock, the
 * waste or the pile code by its kind. The latter two find the named card and pass it to Drop,
 * which checks the target and places the cards there. The source gives up its cards only after
 * Drop has succeeded, which is why a refused move leaves no trace. LineWins replays a whole line
 * this way from the deal.
 */
#include "solver/Game.h"

#include <algorithm>

namespace solver {

using deals::Card;

namespace {

bool IsPile(int pile) {
    return pile >= 0 && pile < deals::kPileCount;
}

void MoveTopCard(std::vector<Card>& from, std::vector<Card>& to) {
    to.push_back(from.back());
    from.pop_back();
}

} // namespace

// Cards are drawn from the back of the stock, so the last card of the deck is turned first.
Game::Game(const deals::Deck& deck, Draw draw) : draw(draw), stock(deck.begin() + deals::kFirstStockCard, deck.end()) {
    for (int pile = 0; pile < deals::kPileCount; ++pile) {
        piles[pile].covered.assign(deck.begin() + deals::FirstCardOfPile(pile),
                                   deck.begin() + deals::FirstCardOfPile(pile + 1));
        TurnUp(piles[pile]);
    }
}

std::optional<Card> Game::WasteTop() const {
    return waste.empty() ? std::nullopt : std::optional(waste.back());
}

bool Game::IsWon() const {
    return std::ranges::all_of(foundations, [](int top) { return top == deals::kKing; });
}

bool Game::FitsOnFoundation(Card card) const {
    return card.value == foundations[static_cast<int>(card.suit)] + 1;
}

bool Game::FitsOnPile(Card card, int pile) const {
    const Cards& faceUp = piles[pile].faceUp;
    return deals::FitsOnPile(card, faceUp.empty() ? std::nullopt : std::optional(faceUp.back()));
}

bool Game::Play(const Move& move) {
    switch (move.kind) {
    case Move::Kind::TapStock:
        return TapStock();
    case Move::Kind::WasteToPile:
    case Move::Kind::WasteToFoundation:
        return PlayFromWaste(move);
    case Move::Kind::PileToPile:
    case Move::Kind::PileToFoundation:
        return PlayFromPile(move);
    }
    return false;
}

bool Game::TapStock() {
    if (stock.empty()) {
        // Moving the cards one by one reverses the waste, so the next pass turns them in the same
        // order as before. The tap is refused only when the waste is empty too.
        while (!waste.empty())
            MoveTopCard(waste, stock);
        return !stock.empty();
    }
    for (int turned = 0; turned < static_cast<int>(draw) && !stock.empty(); ++turned)
        MoveTopCard(stock, waste);
    return true;
}

bool Game::PlayFromWaste(const Move& move) {
    // An empty waste never equals the card, so last(1) is not reached without a card to take.
    if (WasteTop() != move.card || !Drop(std::span(waste).last(1), move))
        return false;
    waste.pop_back();
    return true;
}

bool Game::PlayFromPile(const Move& move) {
    if (!IsPile(move.from))
        return false;
    Cards& faceUp = piles[move.from].faceUp;
    const auto picked = std::ranges::find(faceUp, move.card);
    if (picked == faceUp.end() || !Drop(std::span(picked, faceUp.end()), move))
        return false;
    faceUp.erase(picked, faceUp.end());
    TurnUp(piles[move.from]);
    return true;
}

bool Game::Drop(std::span<const Card> carried, const Move& move) {
    if (move.kind == Move::Kind::WasteToFoundation || move.kind == Move::Kind::PileToFoundation) {
        // Only a single card may go to a foundation: with 9, 8, 7 face up, picking the 8 carries
        // the 7 along and is refused.
        if (carried.size() != 1 || !FitsOnFoundation(carried.front()))
            return false;
        ++foundations[static_cast<int>(carried.front().suit)];
        return true;
    }
    if (!IsPile(move.to) || !FitsOnPile(carried.front(), move.to))
        return false;
    Cards& target = piles[move.to].faceUp;
    target.insert(target.end(), carried.begin(), carried.end());
    return true;
}

void Game::TurnUp(Pile& pile) {
    if (pile.faceUp.empty() && !pile.covered.empty())
        MoveTopCard(pile.covered, pile.faceUp);
}

bool LineWins(const deals::Deck& deck, Draw draw, const Line& line) {
    Game game(deck, draw);
    return std::ranges::all_of(line, [&](const Move& move) { return game.Play(move); }) && game.IsWon();
}

} // namespace solver
