#include "engine/ui/Picture.h"

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>

namespace ui {

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::spriteChanged, this, &QQuickItem::update);
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    connect(&engine::Screen::Current(), &engine::Screen::resized, this, &QQuickItem::update);
}

void Picture::SetSource(const QString& path) {
    sprite = engine::LoadSprite(path);
    if (!sprite && !path.isEmpty())
        qmlWarning(this) << "there is no picture " << path;
    emit spriteChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    QRectF target = boundingRect();
    QImage image;
    if (sprite && isVisible() && !target.isEmpty() && fillAmount > 0) {
        if (fillMode == Fit) {
            target.setSize(sprite.Size().scaled(size(), Qt::KeepAspectRatio));
            target.moveCenter(boundingRect().center());
        }
        const double pixelsPerUnit = PixelsPerUnit(*this);
        image = Compose((target.size() * pixelsPerUnit).toSize(), pixelsPerUnit);
    }
    if (image.isNull()) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(target);
    return node;
}

QImage Picture::Compose(QSize pixels, double pixelsPerUnit) const {
    const bool isWhole = (fillMode == Fit || fillMode == Stretch) && radius <= 0 && fillAmount >= 1;
    if (isWhole || pixels.isEmpty())
        return sprite.Render(pixels, color);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath outline;
    const double corner = std::min({radius * pixelsPerUnit, pixels.width() / 2.0, pixels.height() / 2.0});
    outline.addRoundedRect(image.rect(), corner, corner);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fillAmount < 1 ? outline & FilledPart(image.rect()) : outline, Brush(pixels, pixelsPerUnit));
    return image;
}

QBrush Picture::Brush(QSize pixels, double pixelsPerUnit) const {
    QSize drawn = pixels;
    if (fillMode == Tile)
        drawn = (sprite.Size() * (tileSize * pixelsPerUnit / sprite.Size().width())).toSize();
    else if (fillMode == Cover)
        drawn = sprite.Size().scaled(pixels, Qt::KeepAspectRatioByExpanding).toSize().expandedTo(pixels);

    QBrush brush(sprite.Render(drawn, color));
    const QSize offset = (pixels - drawn) / 2;
    brush.setTransform(QTransform::fromTranslate(offset.width(), offset.height()));
    return brush;
}

QPainterPath Picture::FilledPart(const QRectF& whole) const {
    QPainterPath part;
    switch (fillMethod) {
    case Horizontal:
        part.addRect(0, 0, whole.width() * fillAmount, whole.height());
        break;
    case Vertical:
        part.addRect(0, whole.height() * (1 - fillAmount), whole.width(), whole.height() * fillAmount);
        break;
    case Radial:
        part.moveTo(whole.center());
        part.arcTo(whole.adjusted(-whole.width(), -whole.height(), whole.width(), whole.height()), 90,
                   -360 * fillAmount);
        break;
    }
    return part;
}

} // namespace ui
