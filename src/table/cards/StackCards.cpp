/*
 * Deals a tableau pile, works out where its cards lie and finds them by name. CreateStack fills
 * both lists and starts the flights; the pile set up for deals::kPileCount cards also plays the
 * sound and raises OnEndAnimationGiveCards. Spots follow from the index and the number of
 * face-down cards, so both lists must be up to date before SpotOf or Restack is called.
 */
#include "table/cards/StackCards.h"

#include "deals/Deal.h"
#include "engine/world/BoxCollider.h"
#include "table/cards/CCard.h"
#include "table/effects/CSfx.h"
#include "table/layout/CSetLayout.h"

namespace {

/// A face-up card lies this much nearer to the camera than the one under it, so that a touch finds the upper one.
constexpr float kStepTowardsCamera = 0.01f;

int IndexOfName(const CardList& cards, const QString& name) {
    const auto found = std::ranges::find(cards, name, &CCard::cardName);
    return found == cards.end() ? -1 : int(found - cards.begin());
}

} // namespace

void StackCards::Awake() {
    Place::Awake();
    // A King may be dropped anywhere down an empty column, not just on its frame.
    constexpr float kExtraFrames = 2;
    collider->SetLocalScale(collider->LocalScale() + QVector3D(0, kExtraFrames, 0));
    // Moving down by half of the added height keeps the upper edge in place: a height of 1.08
    // becomes 3.08 and the centre drops by 1, so the top stays 0.54 above the frame's middle.
    collider->SetLocalPosition(collider->LocalPosition() - QVector3D(0, kExtraFrames / 2, 0));
}

void StackCards::Initialize(int nCards) {
    NUM_CARDS = nCards;
    // Static, so this applies to every pile: at 0 the cards of a pile take off together, after
    // offsetDelay alone.
    STEP_DELAY_ANIM_START = 0;
}

void StackCards::CreateStack(const CardList& cards, float offsetDelay, QVector3D stockPosition) {
    constexpr float kFlightShare = 0.8f;
    constexpr float kPauseAfterDeal = 0.5f;
    const float speed = CSetLayout::GLOBAL_ANIMATION_SPEED;

    // Both lists are set before the loop, since SpotOf counts the face-down cards from them. At
    // least one card is required, as last() may not be called on an empty list.
    stackCards = cards;
    stackOpenCards = {cards.last()};
    for (qsizetype index = 0; index < cards.size(); ++index) {
        CCard& card = *cards[index];
        const bool isLast = &card == cards.last();
        card.Reparent(*this);
        card.position = objectName();
        card.setInteractive(isLast);
        card.setTweenParam(card.PoseAt(stockPosition, CCard::kFaceDown),
                           card.PoseAt(SpotOf(index), isLast ? CCard::kFaceUp : CCard::kFaceDown),
                           offsetDelay + STEP_DELAY_ANIM_START * float(index), kFlightShare * speed);
    }
    if (NUM_CARDS == deals::kPileCount) {
        CSfx::Play(*cards.first(), CSfx::AUDIOEFFECTS::START_MOVE_CARD, CSfx::kUsualDelay);
        // A flight lasts 0.8 * speed but the wait counts the full speed, so the event comes 0.2 *
        // speed + 0.5 seconds after the last landing.
        Invoke("EndAnimation", offsetDelay + STEP_DELAY_ANIM_START * float(NUM_CARDS - 1) + speed + kPauseAfterDeal,
               &StackCards::EndAnimation);
    }
}

void StackCards::EndAnimation() {
    OnEndAnimationGiveCards();
}

bool StackCards::HasKingAtBottom() const {
    return !stackCards.isEmpty() && FaceDownCount() == 0 && stackCards.first()->value == deals::kKing;
}

int StackCards::GetStackCardsOpen() const {
    return int(std::ranges::count_if(stackCards, &CCard::CardIsOpen));
}

int StackCards::GetIndexCard_StackCards(const QString& name) const {
    return IndexOfName(stackCards, name);
}

int StackCards::GetIndexCard_StackOpenCards(const QString& name) const {
    return IndexOfName(stackOpenCards, name);
}

QVector3D StackCards::SpotOf(qsizetype index) const {
    // With two face-down cards and a step of 0.4, index 4 has two cards of each kind below it: it
    // lies 0.4 * (2 + 0.35 * 2) = 1.08 down and 0.02 nearer.
    const auto faceDownBelow = float(std::min<qsizetype>(index, FaceDownCount()));
    const float faceUpBelow = float(index) - faceDownBelow;
    return Position() -
           QVector3D(0, STEP_CARDS * (faceUpBelow + STEP_REDUCTION * faceDownBelow), kStepTowardsCamera * faceUpBelow);
}

void StackCards::Restack() {
    for (qsizetype index = 0; index < stackCards.size(); ++index)
        stackCards[index]->SetPosition(SpotOf(index));
}
