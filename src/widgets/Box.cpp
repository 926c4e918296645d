/*
 * Shows a painted box image as a scene graph node. Changes to the look, size, visibility or screen
 * request an update, and updatePaintNode then fetches the image from PaintBox and places it so
 * that the shadow falls outside the item.
 */
#include "widgets/Box.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "widgets/Ground.h"

namespace widgets {

Box::Box(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (const auto signal : {&Box::colorChanged, &Box::endColorChanged, &Box::trimChanged, &Box::borderWidthChanged,
                              &Box::radiusChanged, &Box::lipChanged}) {
        connect(this, signal, this, &QQuickItem::update);
    }
    // A hidden box gives up its node, so it must ask for a new one when shown again.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(&engine::Screen::Current(), &engine::Screen::resized, this, &QQuickItem::update);
    connect(this, &Box::colorChanged, this, [this] { Ground::Of(*this).SetPaint(color); });
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // Moving the box leaves its image valid.
    if (now.size() != before.size())
        update();
}

QSGNode* Box::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const qreal pixelsPerUnit = ui::PixelsPerUnit(*this);
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (!isVisible() || pixels.isEmpty() || (color.alpha() == 0 && borderWidth <= 0 && !endColor.isValid())) {
        // Qt leaves the old node to this method, so it is deleted before null is returned.
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    const QImage image = PaintBox(*this, pixels, pixelsPerUnit);
    const qreal reach = ShadowReach(*this, pixelsPerUnit) / pixelsPerUnit;
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    // With elevation 4 and 1.5 pixels per unit, the reach is 18 pixels, so the image starts 12
    // units above and left of the item.
    node->setRect(QRectF(QPointF(-reach, -reach), QSizeF(image.size()) / pixelsPerUnit));
    return node;
}

} // namespace widgets
