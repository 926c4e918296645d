/*
 * Holds a sprite with its tint and sizes and renders it on request, stretched or repeated as a
 * tile; setters finish by calling Repaint or Reshape.
 */
#include "engine/world/SpriteRenderer.h"

#include <QPainter>

namespace world {

void SpriteRenderer::SetSprite(engine::Sprite newSprite) {
    sprite = std::move(newSprite);
    Repaint();
}

void SpriteRenderer::SetColor(QColor color) {
    SetOpacity(color.alphaF());
    // With alpha split off, a change of opacity alone leaves the tint equal and costs no repaint.
    color.setAlpha(255);
    if (std::exchange(tint, color) != color)
        Repaint();
}

void SpriteRenderer::SetSize(QSizeF newSize) {
    size = newSize;
    Reshape();
}

void SpriteRenderer::SetTileSize(QSizeF newTileSize) {
    tileSize = newTileSize;
    Repaint();
}

QRectF SpriteRenderer::LocalRect() const {
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

QImage SpriteRenderer::Paint(QSize pixels) const {
    if (!sprite)
        return {};
    if (tileSize.isEmpty())
        return sprite.Render(pixels, tint);

    // Tile 1 in size 4, painted 100 pixels wide, gives 25 pixels.
    const QSize tilePixels(qRound(pixels.width() * tileSize.width() / size.width()),
                           qRound(pixels.height() * tileSize.height() / size.height()));
    QImage tiled(pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&tiled);
    // The new image is uninitialised, so transparent sprite pixels must overwrite it too, not
    // blend with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(tiled.rect(), QBrush(sprite.Render(tilePixels.expandedTo({1, 1}), tint)));
    return tiled;
}

} // namespace world
