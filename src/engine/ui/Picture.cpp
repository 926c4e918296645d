/*
 * Composes the sprite into an image at device pixels and hands it to the scene graph as one
 * textured rectangle. Changes of sprite, look, size, visibility or screen schedule an update, in
 * which updatePaintNode works out the target rectangle and asks Compose for the image. Compose
 * takes one of three ways: ComposeFrame when there is a border, a plain rendering when nothing has
 * to be cut or repeated, or else an outline, cut by FilledPart, that is filled with Brush.
 */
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
    // An empty path is accepted in silence. A path that yields no sprite warns, and the earlier
    // picture is gone all the same.
    if (!sprite && !path.isEmpty())
        qmlWarning(this) << "there is no picture " << path;
    emit spriteChanged();
}

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    QRectF target = boundingRect();
    QImage image;
    if (sprite && isVisible() && !target.isEmpty() && fillAmount > 0) {
        // Fit is settled here, by shrinking the rectangle, so that Compose can fill all its
        // pixels: a 100 by 50 sprite in a 200 by 200 item gets 200 by 100, starting 50 units down.
        if (fillMode == Fit && border <= 0) {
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
    // Each update makes a new texture, so the node has to own it; otherwise nothing would free the
    // old ones.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(target);
    return node;
}

QImage Picture::Compose(QSize pixels, double pixelsPerUnit) const {
    if (border > 0 && !pixels.isEmpty())
        return ComposeFrame(pixels, pixelsPerUnit);
    const bool isWhole = (fillMode == Fit || fillMode == Stretch) && radius <= 0 && fillAmount >= 1;
    if (isWhole || pixels.isEmpty())
        return sprite.Render(pixels, color);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath outline;
    // A corner cannot exceed half the shorter side: a radius of 30 at 2 pixels per unit asks for
    // 60, but an image 80 pixels high limits it to 40.
    const double corner = std::min({radius * pixelsPerUnit, pixels.width() / 2.0, pixels.height() / 2.0});
    outline.addRoundedRect(image.rect(), corner, corner);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(fillAmount < 1 ? outline & FilledPart(image.rect()) : outline, Brush(pixels, pixelsPerUnit));
    return image;
}

namespace {

/// One axis of a frame: where each drawn piece lies in the picture and in the image. The middle piece repeats.
struct FrameSpans {
    // With a length of 100, a border of 20, 300 pixels and 2 pixels per unit, the edges take 40
    // pixels each and leave 220. The middle of 60 units wants 120 pixels, so it repeats twice, at
    // 40 to 150 and 150 to 260. Neighbours share their boundary, so rounding leaves neither gap
    // nor overlap.
    FrameSpans(double artLength, double border, int pixels, double pixelsPerUnit) {
        const double edge = std::min(border, artLength / 2);
        const int edgePixels = std::min(qRound(edge * pixelsPerUnit), pixels / 2);
        const double middle = artLength - 2 * edge;
        const int middlePixels = pixels - 2 * edgePixels;
        const int repeats = middle > 0 ? std::max(1, qRound(middlePixels / (middle * pixelsPerUnit))) : 0;

        pieces.push_back({0, edge, 0, edgePixels});
        for (int each = 0; each < repeats; ++each)
            pieces.push_back({edge, middle, edgePixels + middlePixels * each / repeats,
                              edgePixels + middlePixels * (each + 1) / repeats});
        pieces.push_back({artLength - edge, edge, pixels - edgePixels, pixels});
    }

    struct Piece {
        double from;
        double length;
        int firstPixel;
        int endPixel;
    };
    std::vector<Piece> pieces;
};

} // namespace

QImage Picture::ComposeFrame(QSize pixels, double pixelsPerUnit) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QSizeF art = sprite.Size();
    const FrameSpans across(art.width(), border, pixels.width(), pixelsPerUnit);
    const FrameSpans down(art.height(), border, pixels.height(), pixelsPerUnit);

    QPainter painter(&image);
    for (const FrameSpans::Piece& row : down.pieces) {
        for (const FrameSpans::Piece& column : across.pieces) {
            // QRect's second corner is inclusive, while endPixel is one past the last.
            const QRect target(QPoint(column.firstPixel, row.firstPixel),
                               QPoint(column.endPixel, row.endPixel) - QPoint(1, 1));
            if (target.isEmpty())
                continue;
            const QRectF part(column.from, row.from, column.length, row.length);
            painter.drawImage(target.topLeft(), sprite.Region(part).Render(target.size(), color));
        }
    }
    return image;
}

QBrush Picture::Brush(QSize pixels, double pixelsPerUnit) const {
    QSize drawn = pixels;
    if (fillMode == Tile)
        drawn = (sprite.Size() * (tileSize * pixelsPerUnit / sprite.Size().width())).toSize();
    else if (fillMode == Cover)
        drawn = sprite.Size().scaled(pixels, Qt::KeepAspectRatioByExpanding).toSize().expandedTo(pixels);

    QBrush brush(sprite.Render(drawn, color));
    // Centres the drawn image, which the brush repeats in both directions. For Cover the offset is
    // zero or negative and crops both sides evenly: 400 pixels drawn for 300 start at -50.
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
        // The ellipse is three times the item's size, so its arc lies beyond the corners and only
        // the two straight edges cut the picture. Angles start at the top, and negative ones run
        // clockwise: 0.25 sweeps -90 degrees, the top right quarter.
        part.arcTo(whole.adjusted(-whole.width(), -whole.height(), whole.width(), whole.height()), 90,
                   -360 * fillAmount);
        break;
    }
    return part;
}

} // namespace ui
