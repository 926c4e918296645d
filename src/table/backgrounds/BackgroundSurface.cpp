#include "table/backgrounds/BackgroundSurface.h"

#include "table/backgrounds/Stage.h"

#include <QPainter>
#include <QRandomGenerator>

namespace {

/// So that rounding to whole pixels never leaves a line at the screen's edge.
constexpr double kBleed = 1.006;

/// A tile of faint specks, which reads as cloth and hides the bands of the vignette.
QImage Fibres() {
    constexpr int kSide = 192;
    constexpr int kStrongestAlpha = 7;
    QImage tile(kSide, kSide, QImage::Format_ARGB32);
    QRandomGenerator specks(1);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int level = specks.bounded(2) * 255;
            tile.setPixel(x, y, qRgba(level, level, level, specks.bounded(kStrongestAlpha + 1)));
        }
    }
    return tile;
}

QImage PaintFelt(QSize pixels, const QColor& color) {
    QRadialGradient light({0.5, 0.42}, 0.82);
    light.setCoordinateMode(QGradient::ObjectMode);
    light.setStops({{0, color}, {0.3, color.darker(104)}, {0.65, color.darker(122)}, {1, color.darker(165)}});

    static const QImage fibres = Fibres();
    QImage felt(pixels, QImage::Format_RGB32);
    felt.fill(Qt::black);
    QPainter painter(&felt);
    painter.fillRect(felt.rect(), light);
    painter.fillRect(felt.rect(), QBrush(fibres));
    return felt;
}

QImage PaintMiddle(const engine::Sprite& picture, QSizeF shape, QSize pixels) {
    const QRectF whole({}, picture.Size());
    QRectF middle({}, shape.scaled(whole.size(), Qt::KeepAspectRatio));
    middle.moveCenter(whole.center());
    // Without an alpha channel the renderer copies the picture instead of blending it.
    return picture.Region(middle).Render(pixels).convertToFormat(QImage::Format_RGB32);
}

} // namespace

BackgroundSurface::BackgroundSurface(bool isPortrait, Material material)
    : size(stage::Size(isPortrait) * kBleed), material(std::move(material)) {
    SetDepth(stage::kPicture);
}

void BackgroundSurface::SetMaterial(const Material& newMaterial) {
    if (std::exchange(material, newMaterial) != newMaterial)
        Repaint();
}

QRectF BackgroundSurface::LocalRect() const {
    return {QPointF(-size.width() / 2, -size.height() / 2), size};
}

QImage BackgroundSurface::Paint(QSize pixels) const {
    return material.mainTexture ? PaintMiddle(material.mainTexture, size, pixels) : PaintFelt(pixels, material.color);
}
