/*
 * Paints a box look into an image and caches the result. PaintBox looks up a key made from the
 * look and size; on a miss, Paint draws the shadow in pixels, then the lip, face, border and bulbs
 * in scaled units. ShadowReach fixes the margin around the box, and callers need the same value to
 * place the image.
 */
#include "widgets/BoxPainter.h"

#include <QCache>
#include <QDataStream>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "widgets/Contrast.h"

namespace widgets {
namespace {

constexpr qreal kBlurPerElevation = 2;
constexpr qreal kShadowOpacity = 0.3;
constexpr qsizetype kCacheBytes = 12 << 20;

QPainterPath Rounded(const QRectF& area, qreal radius) {
    // A radius of 15 on a 60 by 20 area becomes 10. The inner maximum keeps the upper bound from
    // falling below zero, which std::clamp does not allow.
    const qreal fitting = std::clamp(radius, 0.0, std::max(0.0, std::min(area.width(), area.height()) / 2));
    QPainterPath path;
    path.addRoundedRect(area, fitting, fitting);
    return path;
}

QRectF Inset(const QRectF& area, qreal by) {
    return area.adjusted(by, by, -by, -by);
}

// Full strength up to `solid` of the gradient's length, then an S-curve down to nothing.
QGradientStops Falloff(qreal solid) {
    // Gradients run straight between stops, so nine of them approximate the curve. With solid at
    // 0.2, the middle stop sits at 0.6 with alpha 27.
    constexpr int kSteps = 8;
    QGradientStops stops;
    for (int step = 0; step <= kSteps; ++step) {
        const qreal t = static_cast<qreal>(step) / kSteps;
        const qreal strength = std::pow(1 - t * t * (3 - 2 * t), 1.5);
        stops.append({solid + (1 - solid) * t, QColor(8, 6, 20, qRound(255 * kShadowOpacity * strength))});
    }
    return stops;
}

// A blurred rounded rectangle without a blur: radial gradients in the corners and linear ones along the sides.
void PaintShadow(QPainter& painter, const QRect& box, qreal radius, int blur) {
    // For a 100 by 60 box with radius 10 and blur 8, the inset is 10 and the reach 18. The
    // gradient is solid for 2 pixels and fades over the other 16, so the fade is centred on the
    // box's edge.
    const int inset = std::min({std::max(qRound(radius), blur), box.width() / 2, box.height() / 2});
    const QRectF core = Inset(box, inset);
    const int reach = inset + blur;
    const QGradientStops stops = Falloff(std::max(0.0, 1 - 2.0 * blur / reach));
    const auto fill = [&](const QPointF& from, const QPointF& to, QGradient gradient) {
        gradient.setStops(stops);
        painter.fillRect(QRectF(from, to).normalized(), gradient);
    };

    const QPointF corners[] = {core.topLeft(), core.topRight(), core.bottomRight(), core.bottomLeft()};
    const QPointF outwards[] = {QPointF(0, -reach), QPointF(reach, 0), QPointF(0, reach), QPointF(-reach, 0)};
    // Side 0 fills the strip above the core, then the top right corner; the other sides follow
    // clockwise. The pieces meet without overlapping, since overlapping translucent fills would
    // show as darker bands.
    for (int side = 0; side < 4; ++side) {
        const QPointF start = corners[side];
        const QPointF end = corners[(side + 1) % 4];
        fill(start, end + outwards[side], QLinearGradient(start, start + outwards[side]));
        fill(end, end + outwards[side] + outwards[(side + 1) % 4], QRadialGradient(end, reach));
    }
    painter.fillRect(core, stops.first().second);
}

QBrush FaceBrush(const BoxLook& look, const QRectF& face) {
    if (!look.endColor.isValid())
        return look.color;
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setStops({{0, look.color}, {1, look.endColor}});
    return gradient;
}

void PaintBulbs(QPainter& painter, const QPainterPath& wire, const QColor& color, qreal borderWidth) {
    // A wire 440 long with a border of 4 gets 50 bulbs, 8.8 apart. The path is closed, so the last
    // bulb stops one step short of the first.
    const int count = std::max(1, qRound(wire.length() / (borderWidth * 2.2)));
    const qreal halo = borderWidth * 0.62;
    for (int bulb = 0; bulb < count; ++bulb) {
        const QPointF centre = wire.pointAtPercent(static_cast<qreal>(bulb) / count);
        QRadialGradient light(centre, halo);
        light.setStops({{0, Qt::white},
                        {0.42, color},
                        {0.5, QColor(color.red(), color.green(), color.blue(), 110)},
                        {1, QColor(color.red(), color.green(), color.blue(), 0)}});
        painter.fillRect(QRectF(centre - QPointF(halo, halo), QSizeF(2 * halo, 2 * halo)), light);
    }
}

void PaintBody(QPainter& painter, const BoxLook& look, const QRectF& box) {
    // With height 40 and lip 4, the face covers 0 to 36 and the edge 4 to 40. The edge is painted
    // first, so only its lowest 4 units show below an opaque face.
    const QRectF face = box.adjusted(0, 0, 0, -look.lip);
    if (look.lip > 0) {
        const QColor base = look.endColor.isValid() ? look.endColor : look.color;
        const QColor edge = Mix(base, QColor(40, 8, 16, base.alpha()), 0.3);
        painter.fillPath(Rounded(box.adjusted(0, look.lip, 0, 0), look.radius), edge);
    }
    painter.fillPath(Rounded(face, look.radius), FaceBrush(look, face));
    if (look.borderWidth <= 0)
        return;

    // A stroke is centred on its path, so the path moves in by half the width. With radius 12 and
    // border 4 its radius is 10, and the outer edge still follows the face's corner.
    const QPainterPath border = Rounded(Inset(face, look.borderWidth / 2), look.radius - look.borderWidth / 2);
    painter.strokePath(border, QPen(look.borderColor, look.borderWidth));
    if (look.bulbColor.alpha() > 0)
        PaintBulbs(painter, border, look.bulbColor, look.borderWidth);
}

QImage Paint(const BoxLook& look, QSize pixels, qreal pixelsPerUnit) {
    const int reach = ShadowReach(look, pixelsPerUnit);
    QImage image(pixels + QSize(2 * reach, 2 * reach), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(reach, reach);
    if (reach > 0) {
        const int drop = qRound(look.elevation * pixelsPerUnit);
        // The blur is what remains of the reach after the drop. For any positive elevation that is
        // at least one pixel, so PaintShadow never divides by zero.
        PaintShadow(painter, QRect(QPoint(0, drop), pixels), look.radius * pixelsPerUnit, reach - drop);
    }
    // Set only after the shadow, whose pieces lie on whole pixels and need no smoothing at their
    // seams.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    PaintBody(painter, look, QRectF(QPointF(), QSizeF(pixels) / pixelsPerUnit));
    return image;
}

} // namespace

int ShadowReach(const BoxLook& look, qreal pixelsPerUnit) {
    // Elevation 2.5 at 1.25 pixels per unit gives 9.375, rounded up to 10 so that the faintest rim
    // is not cut off.
    return static_cast<int>(std::ceil(look.elevation * (1 + kBlurPerElevation) * pixelsPerUnit));
}

QImage PaintBox(const BoxLook& look, QSize pixels, qreal pixelsPerUnit) {
    static QCache<QByteArray, QImage> cache(kCacheBytes);
    QByteArray key;
    QDataStream stream(&key, QDataStream::WriteOnly);
    // Everything that affects the painting must be in the key; a property left out would let two
    // different looks share one image.
    stream << look.color << look.endColor << look.borderColor << look.bulbColor << look.borderWidth << look.radius
           << look.elevation << look.lip << pixels << pixelsPerUnit;
    if (const QImage* known = cache.object(key))
        return *known;

    const QImage image = Paint(look, pixels, pixelsPerUnit);
    // The cache owns the copy and may delete it at once if it exceeds the limit of 12 MiB, so the
    // local image is returned. QImage shares its pixels, so the copy is cheap.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace widgets
