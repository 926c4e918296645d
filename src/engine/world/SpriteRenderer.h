#pragma once

#include "engine/Sprite.h"
#include "engine/world/Graphic.h"

#include <QColor>

namespace world {

/// Shows a sprite, stretched over a rectangle around its position: the unit square unless a size is set.
/// A negative scale mirrors it.
class SpriteRenderer : public Graphic {
    Q_OBJECT

public:
    const engine::Sprite& GetSprite() const { return sprite; }
    /// Without a sprite nothing is drawn.
    void SetSprite(engine::Sprite newSprite);
    /// Multiplies the sprite's colours. The colour's alpha becomes the opacity, which alone is free to animate.
    void SetColor(QColor color);
    void SetSize(QSizeF newSize);
    /// Repeats the sprite at that size, in its own units, instead of stretching it. An empty size stretches again.
    void SetTileSize(QSizeF newTileSize);

    QRectF LocalRect() const override;

protected:
    QImage Paint(QSize pixels) const override;

private:
    engine::Sprite sprite;
    QColor tint = Qt::white;
    QSizeF size{1, 1};
    QSizeF tileSize;
};

} // namespace world
