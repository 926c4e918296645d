// `Rect` in QML: an item that code moves or sizes. Two anchors (fractions of the parent) span a box; the item is that
// box plus `sizeDelta`, with its pivot `anchoredPosition` away from the same point of the box. Y points upwards.
#pragma once

#include <QQuickItem>

namespace ui {

class RectItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Rect)
    Q_PROPERTY(QPointF anchorMin MEMBER anchorMin NOTIFY placementChanged)
    Q_PROPERTY(QPointF anchorMax MEMBER anchorMax NOTIFY placementChanged)
    Q_PROPERTY(QPointF pivot MEMBER pivot NOTIFY placementChanged)
    Q_PROPERTY(QPointF anchoredPosition MEMBER anchoredPosition NOTIFY placementChanged)
    Q_PROPERTY(QSizeF sizeDelta MEMBER sizeDelta NOTIFY placementChanged)

public:
    explicit RectItem(QQuickItem* parent = nullptr);

signals:
    void placementChanged();

private:
    void FollowParent();
    void Place();

    QPointF anchorMin{0.5, 0.5};
    QPointF anchorMax{0.5, 0.5};
    QPointF pivot{0.5, 0.5};
    QPointF anchoredPosition;
    QSizeF sizeDelta{0, 0};
    QPointer<QQuickItem> followed;
};

} // namespace ui
