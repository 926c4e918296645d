/*
 * Turns the first touch of each frame into stock turns, drags and drops. While the game accepts
 * input, Update stores the finger's place on the table and hands the touch to the handler for its
 * phase. The handlers share cardSelected: the start of a touch sets it, later phases act if it
 * holds a card, and the end or a cancel clears it.
 */
#include "table/input/InputGameTouch.h"

#include "engine/Clock.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/View.h"
#include "rules/GameManagerSolitaire.h"
#include "table/cards/CCard.h"
#include "table/cards/Place.h"
#include "table/input/DropTarget.h"
#include "table/layout/CSetLayoutSolitaire.h"

namespace {

/// A shorter touch does not lift the card.
constexpr double kTimeToLift = 0.15;
/// A lifted card slides most of the way to lie centred under the finger.
constexpr float kDragGrip = 0.25f;
constexpr float kRayLength = 0.5f;

} // namespace

InputGameTouch::InputGameTouch(GameManagerSolitaire& gameManager, world::View* view)
    : InputGameMouse(gameManager), view(view) {}

void InputGameTouch::Update() {
    if (!gameManager.AcceptsInput()) {
        // The exchange empties the selection first, so the cards are sent home once and not again
        // in every frame without input.
        if (std::exchange(cardSelected, nullptr))
            gameManager.SendCarriedCardsHome();
        return;
    }
    const auto& touch = view->FirstTouch();
    if (!touch)
        return;
    pointer = world::Camera::Main().PointOnTable(touch->position);
    switch (touch->phase) {
    case world::TouchPhase::Began:
        return OnBeganPhase(*touch);
    case world::TouchPhase::Moved:
    case world::TouchPhase::Stationary:
        return OnMovedphase();
    case world::TouchPhase::Ended:
        return OnEndedPhase();
    case world::TouchPhase::Canceled:
        return OnCanceledPhase();
    }
}

void InputGameTouch::OnBeganPhase(const world::Touch& touch) {
    timeInitClick = engine::Time();
    gameManager.PutCardsDown();
    const world::BoxCollider* hit = world::Raycast(world::Camera::Main().RayThrough(touch.position));
    cardSelected = hit ? hit->Ancestor<CCard>() : nullptr;
    // A card wins over the stock: the stock turns when the ray met it and no card.
    if (hit && !cardSelected && hit->Ancestor<Stock>())
        gameManager.TurnCards();
}

void InputGameTouch::OnMovedphase() {
    // After 0.10 s the card still lies; after 0.16 s it starts to follow.
    if (cardSelected && engine::Time() - timeInitClick > kTimeToLift)
        DragCards(*cardSelected, kDragGrip);
}

void InputGameTouch::OnEndedPhase() {
    if (cardSelected)
        CheckCards();
    cardSelected = nullptr;
}

void InputGameTouch::OnCanceledPhase() {
    // Outside a rotation a cancelled touch ends like a lifted finger and may still drop the card
    // on a target. During one, no target is looked up.
    if (!gameManager.layoutTable->rotationInProgress)
        OnEndedPhase();
    else if (std::exchange(cardSelected, nullptr))
        gameManager.ReleaseCardsFailRotation();
}

void InputGameTouch::CheckCards() {
    using namespace RayFrom;
    static constexpr std::array kPoints{kLeftEdge, kRightEdge, kTopLeft, kTopRight};
    CCard& card = *cardSelected;
    // A short touch has not picked the card up yet. The second step takes it to where the finger left the table.
    DragCards(card, 1);
    DragCards(card, 1);
    ReleaseCards(FindDropTarget(gameManager, card, kPoints, kRayLength), card);
}
