#pragma once

#include <QPointF>
#include <QString>

#include <span>

class CCard;
class GameManagerSolitaire;

/// The name of the first place that would take the carried cards, found by rays of that length from points of the
/// first card into the table. A point is given in fractions of the card from its bottom left. Empty when there is none.
/// A foundation of the card's suit counts whatever the card's value.
QString FindDropTarget(const GameManagerSolitaire& game, const CCard& card, std::span<const QPointF> points,
                       float length);

namespace RayFrom {
inline constexpr QPointF kLeftEdge{0, 0.5};
inline constexpr QPointF kRightEdge{1, 0.5};
inline constexpr QPointF kTopLeft{0, 1};
inline constexpr QPointF kTopRight{1, 1};
} // namespace RayFrom
