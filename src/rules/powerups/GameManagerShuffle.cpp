// The cards' part in a shuffle: all that is hidden goes into the stock, and as many cards are dealt back as were taken.
#include "rules/GameManagerSolitaire.h"

#include "engine/Random.h"
#include "foundation/Util.h"
#include "rules/Suggestion.h"
#include "table/cards/CCard.h"
#include "table/cards/StackCards.h"
#include "table/effects/CSfx.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

/// The cards fly to where they belong now, face down and three at a time.
void FlyHomeFaceDown(const GameManagerSolitaire& game, const CardList& cards, QVector3D scale) {
    for (qsizetype index = 0; index < cards.size(); ++index) {
        CCard& card = *cards[index];
        card.setTweenParam(card.Pose(), {game.HomeOf(card), CCard::kFaceDown, scale},
                           GameManagerSolitaire::GroupDelay(index), CSetLayout::GLOBAL_ANIMATION_SPEED);
    }
    if (!cards.isEmpty())
        CSfx::Play(*cards.last(), CSfx::AUDIOEFFECTS::START_MOVE_CARD, CSfx::kUsualDelay);
}

} // namespace

void GameManagerSolitaire::TurnOpenCardsShuffle() {
    PutCardsDown();
    indexSoundSeed = 0;
    MoveWasteToStock();
    handleSuggestion->ResetSuggestion();
}

void GameManagerSolitaire::PutCardsCoverTableOnDeck() {
    constexpr double kTimeToArrive = 0.6;
    const bool shuffleStackCards = !cardsDeck.isEmpty();
    CardList collected;
    counts.clear();
    for (const StackCards* pile : std::as_const(layoutTable->stacksList)) {
        counts.append(pile->FaceDownCount());
        collected += pile->stackCards.first(pile->FaceDownCount());
    }
    // Keeping one card out of the redeal makes sure that the shuffle frees at least that one.
    cardsRemovedFromStack = shuffleStackCards ? collected.mid(0, 1) : CardList();
    for (CCard* card : std::as_const(collected))
        PutOnStock(*card);
    FlyHomeFaceDown(*this, collected, layoutTable->CardScale());
    Invoke("OrderDepthCardsDeck", kTimeToArrive, &GameManagerSolitaire::OrderDepthCardsDeck);
}

void GameManagerSolitaire::PutCardsOnTable() {
    constexpr double kTimeToLeave = 0.15;
    CardList listCards = Util::CollectAllowedElements(cardsDeck, std::exchange(cardsRemovedFromStack, {}));
    std::ranges::shuffle(listCards, engine::RandomGenerator());
    CardList dealt;
    for (StackCards* pile : std::as_const(layoutTable->stacksList)) {
        const int count = counts.takeFirst();
        for (int index = 0; index < count; ++index) {
            dealt.append(listCards.takeLast());
            PutUnderStack(*dealt.last(), *pile, index);
        }
        // The table may have been laid out again while the pile was short of its cards.
        for (CCard* card : std::as_const(pile->stackOpenCards))
            card->SetPosition(HomeOf(*card));
    }
    FlyHomeFaceDown(*this, dealt, layoutTable->CardScale());
    Invoke("OrderDepthCardsDeck", kTimeToLeave, &GameManagerSolitaire::OrderDepthCardsDeck);
}

void GameManagerSolitaire::PutUnderStack(CCard& card, StackCards& pile, int index) {
    TakeOffItsPlace(card);
    pile.stackCards.insert(index, &card);
    card.position = pile.objectName();
    card.Reparent(pile);
    card.setDepth(index);
}
