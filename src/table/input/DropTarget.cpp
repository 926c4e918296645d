/*
 * Finds a drop target by casting one ray per point along the card's forward direction. The first
 * place that accepts ends the search, so the order of the points sets their priority.
 */
#include "table/input/DropTarget.h"

#include "engine/world/BoxCollider.h"
#include "rules/GameManagerSolitaire.h"
#include "table/cards/CCard.h"
#include "table/cards/Navigation.h"
#include "table/cards/Place.h"

namespace {

QString CheckRay(const GameManagerSolitaire& game, const CCard& card, QVector3D origin, float length) {
    const world::BoxCollider* hit = world::Raycast({origin, card.Forward()}, length);
    // The ray may meet a card lying on the place; cards are children of their place, so climbing
    // the ancestors still finds it.
    const Place* place = hit ? hit->Ancestor<Place>() : nullptr;
    if (!place)
        return {};
    const QString name = place->objectName();
    const auto pile = Navigation::StackIndex(name);
    const bool takesIt = pile ? game.CheckReleaseCardsOnStack(*pile) : name == card.seed;
    return takesIt ? name : QString();
}

} // namespace

QString FindDropTarget(const GameManagerSolitaire& game, const CCard& card, std::span<const QPointF> points,
                       float length) {
    if (!game.isSelectedPhase())
        return {};
    const world::Bounds box = card.Collider().WorldBounds();
    for (const QPointF point : points) {
        // The point {0, 1} starts at the box's minimum x and maximum y, halfway through its depth.
        const QVector3D origin = box.min + (box.max - box.min) * QVector3D(float(point.x()), float(point.y()), 0.5f);
        if (QString target = CheckRay(game, card, origin, length); !target.isEmpty())
            return target;
    }
    return {};
}
