/*
 * Derives the item's position and size from its parent's size and its own placement settings,
 * again whenever one of them changes. Without a parent it stays as it is.
 */
#include "engine/ui/RectItem.h"

namespace ui {

RectItem::RectItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &RectItem::placementChanged, this, &RectItem::Place);
    connect(this, &QQuickItem::parentChanged, this, &RectItem::FollowParent);
    FollowParent();
}

void RectItem::FollowParent() {
    if (followed)
        followed->disconnect(this);
    followed = parentItem();
    if (!followed)
        return;
    connect(followed, &QQuickItem::widthChanged, this, &RectItem::Place);
    connect(followed, &QQuickItem::heightChanged, this, &RectItem::Place);
    Place();
}

void RectItem::Place() {
    if (!followed)
        return;
    const QSizeF room = followed->size();
    const QPointF span = anchorMax - anchorMin;
    const QSizeF size = QSizeF(span.x() * room.width(), span.y() * room.height()) + sizeDelta;
    const double left = anchorMin.x() * room.width() + anchoredPosition.x() - pivot.x() * sizeDelta.width();
    const double bottom = anchorMin.y() * room.height() + anchoredPosition.y() - pivot.y() * sizeDelta.height();
    setSize(size);
    // QML measures y from the top. In a parent 400 high, with everything centred, a height of 100
    // and an anchored y of 30, bottom is 180 and y becomes 120.
    setPosition({left, room.height() - bottom - size.height()});
}

} // namespace ui
