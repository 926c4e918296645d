/*
 * Plays a deal over and over by rules of thumb and counts the wins. On each turn an Attempt scores
 * the moves it notices in the piles and on the waste, adds a random whim to each score and plays
 * the highest. It taps the stock when nothing was noticed, and gives up after several passes
 * without a card moved. The attempts of one count share a generator, so each continues its
 * sequence where the last one stopped.
 */
#include "solver/SimulatedPlayer.h"

#include "solver/Game.h"

#include <random>

namespace solver {

using deals::Card;
using Kind = Move::Kind;

namespace {

// How much the player likes a move. A whim is added to each, so that two attempts at one deal differ.
constexpr int kUncoverAppeal = 30;
constexpr int kAppealPerCoveredCard = 2;
// The card's value is taken off, so low cards go first: an Ace scores 35 and a King 23, before a
// whim of 0 to 15.
constexpr int kFoundationAppeal = 36;
constexpr int kWasteAppeal = 20;
constexpr int kTidyAppeal = 15;
constexpr unsigned kWhim = 16;

constexpr unsigned kOverlookedPercent = 10;
constexpr int kIdlePassesBeforeGivingUp = 4;

class Attempt {
public:
    Attempt(const deals::Deck& deck, Draw draw, std::mt19937& random) : game(deck, draw), random(random) {}

    bool PlayToTheEnd() {
        int idlePasses = 0;
        while (!game.IsWon() && idlePasses < kIdlePassesBeforeGivingUp) {
            const Move move = ChooseMove();
            // A pass counts as idle when the empty stock is tapped, and any card move starts the
            // count again. With stock and waste both empty each tap still counts, so the loop
            // ends.
            if (move.kind != Kind::TapStock)
                idlePasses = 0;
            else if (game.IsStockEmpty())
                ++idlePasses;
            game.Play(move);
        }
        return game.IsWon();
    }

private:
    Move ChooseMove() {
        best = {Kind::TapStock};
        // Every appeal is above 0, so any move that is noticed beats the tap.
        bestAppeal = 0;
        for (int pile = 0; pile < deals::kPileCount; ++pile)
            LookAtPile(pile);
        LookAtWaste();
        return best;
    }

    void LookAtPile(int pile) {
        const std::span<const Card> faceUp = game.FaceUp(pile);
        if (faceUp.empty())
            return;
        if (game.FitsOnFoundation(faceUp.back()))
            Consider({Kind::PileToFoundation, faceUp.back(), pile}, kFoundationAppeal - faceUp.back().value);

        // Only whole runs move, so each such move turns up a covered card or empties the pile.
        const Move wholeRun{Kind::PileToPile, faceUp.front(), pile};
        if (const int covered = game.CoveredCount(pile); covered > 0)
            ConsiderEachPile(wholeRun, kUncoverAppeal + covered * kAppealPerCoveredCard);
        else if (faceUp.front().value != deals::kKing)
            ConsiderEachPile(wholeRun, kTidyAppeal);
    }

    void LookAtWaste() {
        const std::optional<Card> card = game.WasteTop();
        if (!card)
            return;
        if (game.FitsOnFoundation(*card))
            Consider({Kind::WasteToFoundation, *card}, kFoundationAppeal - card->value);
        ConsiderEachPile({Kind::WasteToPile, *card}, kWasteAppeal);
    }

    void ConsiderEachPile(Move move, int appeal) {
        for (move.to = 0; move.to < deals::kPileCount; ++move.to) {
            if (game.FitsOnPile(move.card, move.to))
                Consider(move, appeal);
        }
    }

    // Remainders in place of the standard distributions, whose results differ from one library to the next.
    void Consider(const Move& move, int appeal) {
        // Both the number and the order of the calls to random shape the result: a change here
        // shifts all later choices, and with them the win counts that decide a deal's level.
        if (random() % 100 < kOverlookedPercent)
            return;
        appeal += static_cast<int>(random() % kWhim);
        if (appeal > bestAppeal) {
            best = move;
            bestAppeal = appeal;
        }
    }

    Game game;
    std::mt19937& random;
    Move best;
    int bestAppeal = 0;
};

} // namespace

int CountSimulatedWins(const deals::Deck& deck, Draw draw, int games) {
    // The default seed makes the count repeatable. Created inside the loop, the generator would
    // make all attempts alike.
    std::mt19937 random;
    int wins = 0;
    for (int attempt = 0; attempt < games; ++attempt)
        wins += Attempt(deck, draw, random).PlayToTheEnd();
    return wins;
}

} // namespace solver
