/*
 * Decides whether the player has run out of useful moves and, the first time that happens, may
 * open a shuffle pop-up. IsStuck tries the foundations, the waste and stock, moves between piles
 * and moves down from the foundations, and answers no as soon as one of them offers something. It
 * reads the shared count of places for Kings but does not refresh it, so CheckEmptyPlaceholder has
 * to run after the piles change and before the check.
 */
#include "rules/powerups/HandleCheckEndedMatch.h"

#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/UI_RootTableMenu.h"
#include "rules/powerups/ShuffleMode.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/StackCards.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

constexpr qsizetype kDrawThree = 3;

bool IsRoomForKing(const StackCards* pile) {
    return pile->stackCards.isEmpty() || pile->HasKingAtBottom();
}

} // namespace

// In other kinds of game the count keeps its last value.
void HandleCheckEndedMatch::CheckEmptyPlaceholder() {
    if (CGlobals::TYPE_GAME == ZR::TypeGame::SINGLE || CGlobals::TYPE_GAME == ZR::TypeGame::CHALLENGE_DAY)
        emptyPlaceholder = int(std::ranges::count_if(gameManager.layoutTable->stacksList, IsRoomForKing));
}

void HandleCheckEndedMatch::CheckCanMoveSomeCardToSeed() {
    if (DISABLE || !IsStuck())
        return;
    // Set before the pop-up is considered: if CallPopUpShuffle finds a shuffle not worthwhile,
    // later calls still return at the guard.
    DISABLE = true;
    CallPopUpShuffle();
}

bool HandleCheckEndedMatch::IsStuck() const {
    const CardList& waste = gameManager.cardsOpen;
    const auto fitsFoundation = [this](const CCard* card) { return gameManager.FitsFoundation(card); };
    // In draw one every card of the waste comes round again.
    const CardList reachableWaste = CGlobals::IS_KLONDIKE_1 ? waste : waste.mid(waste.size() - 1);
    if (std::ranges::any_of(gameManager.PileTops(), fitsFoundation) || CanPlayAny(reachableWaste + ReachableStock()) ||
        CheckMovementBetweenStack() || CheckMovementFromSeedToStack())
        return false;
    // In the middle of a pass of draw three, the next pass may yet show other cards.
    return CGlobals::IS_KLONDIKE_1 || waste.isEmpty() || (gameManager.cardsDeck.isEmpty() && waste.size() < kDrawThree);
}

bool HandleCheckEndedMatch::CanPlayAny(const CardList& cards) const {
    return std::ranges::any_of(cards, [this](const CCard* card) {
        return gameManager.FitsFoundation(card) || CheckCanMoveSomeCardToStack(card);
    });
}

bool HandleCheckEndedMatch::CheckCanMoveSomeCardToStack(const CCard* card) const {
    return !gameManager.PilesTaking(card).isEmpty();
}

bool HandleCheckEndedMatch::CheckMovementBetweenStack() const {
    for (const StackCards* pile : std::as_const(gameManager.layoutTable->stacksList)) {
        for (qsizetype index = 0; index < pile->stackOpenCards.size(); ++index) {
            if (CheckRulesFromStackToStack(*pile, index) && CheckCanMoveSomeCardToStack(pile->stackOpenCards[index]))
                return true;
        }
    }
    return false;
}

/// Whether anything is gained by taking the pile's face-up cards off from that one on.
bool HandleCheckEndedMatch::CheckRulesFromStackToStack(const StackCards& pile, qsizetype index) const {
    constexpr int kKings = 4;
    // Splitting a run only helps if it bares a card for the foundation: of 9, 8, 7, the 8 and 7
    // are worth moving only when the 9 fits there.
    if (index > 0)
        return gameManager.FitsFoundation(pile.stackOpenCards[index - 1]);
    // Taking the whole run off turns up a face-down card or empties the pile. An empty pile is a
    // gain only while there are fewer than four places for the four Kings; with three, it makes
    // the fourth.
    return pile.FaceDownCount() > 0 || (!IsRoomForKing(&pile) && emptyPlaceholder < kKings);
}

/// Whether a card brought down from the foundations would let a face-down card be uncovered.
bool HandleCheckEndedMatch::CheckMovementFromSeedToStack() const {
    const CardList tops = FoundationTops();
    const auto canComeDown = [this](const CCard* card) { return CheckCanMoveSomeCardToStack(card); };
    const auto wouldBeUncovered = [&](const StackCards* pile) {
        return pile->stackOpenCards.size() == 1 && pile->FaceDownCount() > 0 &&
               deals::FitsOnPile(pile->TopOpenCard()->face, tops.last()->face);
    };
    // The first test also guards the second: tops.last() needs a foundation that is not empty, and
    // with no tops the first any_of is false, so wouldBeUncovered never runs.
    return std::ranges::any_of(tops, canComeDown) &&
           std::ranges::any_of(gameManager.layoutTable->stacksList, wouldBeUncovered);
}

/// The cards of the stock that will lie on top of the waste in this pass.
CardList HandleCheckEndedMatch::ReachableStock() const {
    const CardList& stock = gameManager.cardsDeck;
    const qsizetype draw = CGlobals::IS_KLONDIKE_1 ? 1 : kDrawThree;
    CardList reachable;
    // The stock is drawn from its end. With eight cards in draw three, left runs 8, 5, 2 and gives
    // the cards at 5, 2 and 0; the clamp covers the short last draw.
    for (qsizetype left = stock.size(); left > 0; left -= draw)
        reachable.append(stock[std::max<qsizetype>(left - draw, 0)]);
    return reachable;
}

CardList HandleCheckEndedMatch::FoundationTops() const {
    CardList tops;
    for (const QString& suit : {Navigation::CUORI, Navigation::PICCHE, Navigation::QUADRI, Navigation::FIORI}) {
        if (const CardList& foundation = *gameManager.GetListSeed(suit); !foundation.isEmpty())
            tops.append(foundation.last());
    }
    return tops;
}

void HandleCheckEndedMatch::CallPopUpShuffle() const {
    if (!gameManager.shuffleMode->IsWorthShuffling())
        return;
    // Text that is not a number converts to 0 and so counts as owning none.
    const bool ownsShuffles = CUser::NUMBER_SHUFFLE.toInt() > 0;
    gameManager.uiRoot->CreatePopUpPurchaseShuffle(ownsShuffles ? "popShuffle" : "PopUpShuffleMulti", true,
                                                   !ownsShuffles);
}
