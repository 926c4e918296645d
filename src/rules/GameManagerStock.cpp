// The stock and the waste: turning cards, turning the waste over, its fan, and taking such moves back.
#include "rules/GameManagerSolitaire.h"

#include "foundation/CGlobals.h"
#include "rules/HandleUndo.h"
#include "rules/Suggestion.h"
#include "rules/powerups/HandleCheckEndedMatch.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/Place.h"
#include "table/effects/CSfx.h"
#include "table/layout/CSetLayoutSolitaire.h"
#include "table/layout/TextMeshTable.h"

using enum CSfx::AUDIOEFFECTS;

namespace {

constexpr qsizetype kFanSize = 3;
constexpr int kVegasPasses = 3;
/// What is done once cards have landed waits this much longer than their flight.
constexpr float kAfterLanding = 0.1f;

/// The time between two groups of three as the waste is turned over.
float GroupInterval() {
    return CSetLayout::GLOBAL_ANIMATION_SPEED * 0.02f;
}

void NumberDepths(const CardList& cards) {
    int depth = 0;
    for (CCard* card : cards)
        card->setDepth(++depth);
}

} // namespace

float GameManagerSolitaire::GroupDelay(qsizetype index) {
    const qsizetype group = index / kFanSize + 1;
    return GroupInterval() * float(group);
}

void GameManagerSolitaire::TurnCards() {
    HandleUndo::isUndo = false;
    handleUndo->ResetCheckCountUndo();
    if (cardsDeck.isEmpty() && cardsOpen.isEmpty())
        return;
    PutCardsDown();
    handleCheckEndedMatch->CheckEmptyPlaceholder();
    handleSuggestion->ResetSuggestion();
    indexSoundSeed = 0;
    cardsDeck.isEmpty() ? RecycleWaste() : DrawFromStock();
}

void GameManagerSolitaire::DrawFromStock() {
    CSfx::Play(*cardsDeck.last(), CARD_RELEASE_SUCCESS, CSfx::kUsualDelay);
    UpdateNumMoves(CGlobals::IsVegas() ? -1 : 1);
    const CardList turned = TurnGroup();
    handleUndo->AddMovement(
        {.movType = MovementGame::MOV_TYPE::TURN_DECK, .cards = turned, .numCardsTurn = int(turned.size())});
    FinishWasteMove();
}

/// Turns as many cards as one tap does.
CardList GameManagerSolitaire::TurnGroup() {
    const qsizetype count = std::min(cardsDeck.size(), CGlobals::IS_KLONDIKE_1 ? 1 : kFanSize);
    for (qsizetype turned = 0; turned < count; ++turned) {
        CCard& card = *cardsDeck.last();
        PutOnWaste(card);
        // The order of the stock is reversed on the waste.
        card.setDepth(OFFSET_DEPTH_SELECTED - card.depth);
    }
    FanWaste(count == kFanSize ? kFanSize : kFanSize + 1);
    return cardsOpen.last(count);
}

void GameManagerSolitaire::RecycleWaste() {
    const auto count = int(cardsOpen.size());
    UpdateNumMoves(CGlobals::IsVegas() ? count - numMoves : 1);
    ++numTurnDeck;
    ShowPass();
    if (CGlobals::IsVegas() && numTurnDeck > kVegasPasses) {
        GameOver(false);
        return;
    }
    MoveWasteToStock();
    handleUndo->AddMovement({.movType = MovementGame::MOV_TYPE::TURN_DECK, .allCardsFromDeckToOpenCards = true});
    HoldInputFor(GroupInterval() * float(count) + 2 * kAfterLanding);
    CheckSuperShuffle();
}

void GameManagerSolitaire::MoveWasteToStock() {
    if (cardsOpen.isEmpty())
        return;
    CSfx::Play(*cardsOpen.first(), START_MOVE_CARD, 0);
    const QVector3D waste = layoutTable->transformOpenCard->Position();
    const qsizetype count = cardsOpen.size();
    for (qsizetype moved = 0; moved < count; ++moved) {
        CCard& card = *cardsOpen.last();
        PutOnStock(card);
        card.setDepth(int(cardsDeck.size()));
        card.setTweenParam(card.PoseAt(waste, CCard::kFaceDown), card.PoseAt(HomeOf(card), CCard::kFaceDown),
                           GroupDelay(moved), MoveDuration() / 2);
    }
}

void GameManagerSolitaire::ShowPass() {
    if (CGlobals::IsVegas())
        layoutTable->textMeshTime->UpdateText(
            QString("%1/%2").arg(std::min(numTurnDeck, kVegasPasses)).arg(kVegasPasses));
}

void GameManagerSolitaire::PutOnWaste(CCard& card) {
    TakeOffItsPlace(card);
    if (!cardsOpen.isEmpty())
        cardsOpen.last()->setInteractive(false);
    cardsOpen.append(&card);
    card.position = Navigation::OPENCARD;
    card.Reparent(*layoutTable->transformOpenCard);
    card.setInteractive(true);
}

void GameManagerSolitaire::PutOnStock(CCard& card) {
    TakeOffItsPlace(card);
    cardsDeck.append(&card);
    card.position = Navigation::DECK;
    card.Reparent(*layoutTable->transformDeck);
    card.setInteractive(false);
}

/// The top card lies rightmost in the fan. Those below the third lie hidden under the three.
QVector3D GameManagerSolitaire::WasteSpot(qsizetype placeFromTop) const {
    const qsizetype slot = kFanSize - 1 - placeFromTop % kFanSize;
    return layoutTable->transformOpenCard->Position() + QVector3D(layoutTable->FanStep() * float(slot), 0, 0);
}

/// Sends that many cards from the top of the waste to their spots.
void GameManagerSolitaire::FanWaste(qsizetype count) {
    for (CCard* card : cardsOpen.last(std::min(count, cardsOpen.size())))
        card->FlyTo(HomeOf(*card), MoveDuration());
}

void GameManagerSolitaire::AlignCardOpen() {
    FanWaste(kFanSize);
}

void GameManagerSolitaire::AlignOpenCardsChangeHandOption() {
    handleSuggestion->ResetSuggestion();
    FanWaste(cardsOpen.size());
}

void GameManagerSolitaire::FinishWasteMove() {
    HoldInputFor(MoveDuration() + kAfterLanding);
    Invoke("OrderDepthCardsOpenCard", MoveDuration() + kAfterLanding, &GameManagerSolitaire::OrderDepthCardsOpenCard);
}

void GameManagerSolitaire::OrderDepthCardsDeck() {
    CancelInvoke("OrderDepthCardsDeck");
    NumberDepths(cardsDeck);
}

void GameManagerSolitaire::OrderDepthCardsOpenCard() {
    CancelInvoke("OrderDepthCardsOpenCard");
    NumberDepths(cardsOpen);
}

void GameManagerSolitaire::UndoFromStackToOpenCard(const MovementGame& mov) {
    ScoreUndo(-POINTS_FROM_OPENCARD_TO_STACK);
    ReturnToWaste(*mov.cards.first());
}

void GameManagerSolitaire::UndoFromSeedToOpenCard(const MovementGame& mov) {
    ScoreUndo(-POINTS_FROM_OPENCARD_TO_SEED, -GAIN_CARD_VEGAS);
    --maxCurrentValueSeed[mov.idPositionfrom];
    ReturnToWaste(*mov.cards.first());
}

void GameManagerSolitaire::ReturnToWaste(CCard& card) {
    CountMove(true);
    CSfx::Play(card, CARD_RELEASE_SUCCESS, CSfx::kUsualDelay);
    PutOnWaste(card);
    card.setDepth(OFFSET_DEPTH_SELECTED);
    FanWaste(kFanSize + 1);
    FinishWasteMove();
}

void GameManagerSolitaire::UndoFromOpenCardToDeck(const MovementGame& mov) {
    UpdateNumMoves(CGlobals::IsVegas() ? 1 : -1);
    Score(POINTS_UNDO_MALUS);
    CSfx::Play(*cardsOpen.last(), CARD_RELEASE_SUCCESS, CSfx::kUsualDelay);
    for (int returned = 0; returned < mov.numCardsTurn; ++returned) {
        CCard& card = *cardsOpen.last();
        PutOnStock(card);
        card.setDepth(OFFSET_DEPTH_SELECTED - returned);
        card.setTweenParam(card.Pose(), card.PoseAt(HomeOf(card), CCard::kFaceDown), 0, MoveDuration());
    }
    FanWaste(kFanSize + 1);
    HoldInputFor(MoveDuration() + 2 * kAfterLanding);
    Invoke("OrderDepthCardsDeck", MoveDuration() + kAfterLanding, &GameManagerSolitaire::OrderDepthCardsDeck);
}

void GameManagerSolitaire::UndoAllCardsFromDeckToOpenCard() {
    // Nothing was turned over that could be turned back; the pass and the score stay as they are.
    if (cardsDeck.isEmpty())
        return;
    --numTurnDeck;
    ShowPass();
    UpdateNumMoves(CGlobals::IsVegas() ? -numMoves : -1);
    Score(POINTS_UNDO_MALUS);
    while (!cardsDeck.isEmpty())
        TurnGroup();
    FinishWasteMove();
}
