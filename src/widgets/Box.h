// A rounded rectangle with an optional gradient, border, lip and soft shadow, drawn at the window's real pixels.
// It stands in for Rectangle, whose corners are jagged in a scaled scene on the software renderer.
#pragma once

#include <QQuickItem>

#include "widgets/BoxPainter.h"

namespace widgets {

class Box : public QQuickItem, private BoxLook {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    Q_PROPERTY(QColor endColor MEMBER endColor NOTIFY endColorChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY trimChanged)
    Q_PROPERTY(QColor bulbColor MEMBER bulbColor NOTIFY trimChanged)
    Q_PROPERTY(qreal elevation MEMBER elevation NOTIFY trimChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth NOTIFY borderWidthChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY radiusChanged)
    Q_PROPERTY(qreal lip MEMBER lip NOTIFY lipChanged)

public:
    explicit Box(QQuickItem* parent = nullptr);

signals:
    void colorChanged();
    void endColorChanged();
    void trimChanged();
    void borderWidthChanged();
    void radiusChanged();
    void lipChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};

} // namespace widgets
