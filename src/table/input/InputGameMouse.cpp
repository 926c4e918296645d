#include "table/input/InputGameMouse.h"

#include "engine/Clock.h"
#include "engine/world/BoxCollider.h"
#include "rules/GameManagerSolitaire.h"
#include "rules/HandleUndo.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"

#include <QVector2D>

namespace {

/// Carried cards hover this near to the camera, above the longest pile.
constexpr float kCarryZ = -0.14f;
/// The cards stay where they are until they would move this far.
constexpr float kDragThreshold = 0.22f;
constexpr float kTapReach = 0.2f;

float DistanceOnTable(QVector3D one, QVector3D other) {
    return (one - other).toVector2D().length();
}

} // namespace

void InputGameMouse::DragCards(CCard& card, float grip) {
    gameManager.isSelectedPhase() ? FollowPointer() : PickUp(card, grip);
}

void InputGameMouse::PickUp(CCard& card, float grip) {
    if (!card.interactive)
        return;
    if (const auto pile = Navigation::StackIndex(card.position))
        gameManager.SelectCardsFromStack(*pile, card.cardName);
    else if (card.position == Navigation::OPENCARD)
        gameManager.SelectCardFromOpenCard(&card);
    else
        gameManager.SelectCardFromSeed(card.position);

    posInitDrag = card.Position();
    hasSetOff = false;
    // A quick hand has left the card by now; the card must not trail it by that distance for the rest of the drag.
    const world::Bounds bounds = card.Collider().WorldBounds();
    const QVector3D held(std::clamp(pointer.x(), bounds.min.x(), bounds.max.x()),
                         std::clamp(pointer.y(), bounds.min.y(), bounds.max.y()), posInitDrag.z());
    offsetDrag = (held - posInitDrag) * grip;
}

void InputGameMouse::FollowPointer() {
    const QVector3D spot(pointer.x() - offsetDrag.x(), pointer.y() - offsetDrag.y(), kCarryZ);
    // Only the start waits for the threshold: carried back over their pile, the cards keep following.
    if (!hasSetOff && DistanceOnTable(spot, posInitDrag) <= kDragThreshold)
        return;
    hasSetOff = true;
    HandleUndo::isUndo = false;
    gameManager.MoveSelectCards(spot);
}

void InputGameMouse::ReleaseCards(const QString& nameObjCollider, CCard& card) {
    // A card that could not be lifted, such as one the table turned face down meanwhile, has nothing to drop.
    if (!gameManager.isSelectedPhase()) {
        qDebug("NO IS SELECTED PHASE");
        return;
    }
    const bool isTap =
        DistanceOnTable(card.Position(), posInitDrag) <= kTapReach && engine::Time() - timeInitClick < DELTA_TIME;
    if (isTap)
        ClickOnCard(card);
    else
        gameManager.ReleaseCardsSelected(CheckReleaseCardsPositionNav(nameObjCollider));
}

void InputGameMouse::ClickOnCard(const CCard& card) {
    ENABLE_INPUT_GAME = false;
    HandleUndo::isUndo = false;
    automaticMove.CheckPossibleMoves(card);
}

QString InputGameMouse::CheckReleaseCardsPositionNav(const QString& nameObjCollider) const {
    if (Navigation::StackIndex(nameObjCollider) || Navigation::SeedIndex(nameObjCollider))
        return nameObjCollider;
    const CCard* card = gameManager.GetCardFromName(nameObjCollider);
    return card ? card->position : QString();
}
