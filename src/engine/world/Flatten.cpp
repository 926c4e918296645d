#include "engine/world/Flatten.h"

#include <algorithm>
#include <span>

namespace world {
namespace {

/// Fewer filtered items are drawn quicker one by one, because then only their own areas are repainted.
constexpr int kSmallestCrowd = 10;
/// Positions in an image are counted in 65536ths of a pixel.
constexpr int kFractionBits = 16;

/// A pixel with each of its four channels in 16 bits, so that one multiplication scales them all.
using WidePixel = quint64;
constexpr WidePixel kChannels = 0x00ff00ff00ff00ff;

WidePixel Widen(QRgb pixel) {
    return (pixel | WidePixel(pixel) << 24) & kChannels;
}

QRgb Narrow(WidePixel pixel) {
    return QRgb(pixel | pixel >> 24);
}

/// `share` runs from 0 to 256.
WidePixel Mix(WidePixel from, WidePixel to, unsigned share) {
    return (from * (256 - share) + to * share) >> 8 & kChannels;
}

int Fixed(double value) {
    return qRound(value * (1 << kFractionBits));
}

QRect AreaOf(const DrawItem& item) {
    return item.placement.toTransform().mapRect(QRectF(item.image.rect())).toAlignedRect();
}

/// Paints the item behind what the canvas, which covers `area` of the window, already holds. A solid item's outermost
/// pixels are the faint end of its shadow, so they can be left out.
void PaintBehind(QImage& canvas, const QRect& area, const DrawItem& item) {
    const QTransform toImage = item.placement.toTransform().inverted();
    const auto* source = reinterpret_cast<const QRgb*>(item.image.constBits());
    const qsizetype stride = item.image.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto uEnd = unsigned(Fixed(item.image.width() - 1));
    const auto vEnd = unsigned(Fixed(item.image.height() - 1));
    const int uStep = Fixed(toImage.m11());
    const int vStep = Fixed(toImage.m12());
    const QRect part = AreaOf(item) & area;
    constexpr QPointF kMiddleOfPixel{0.5, 0.5};

    for (int y = part.top(); y <= part.bottom(); ++y) {
        const QPointF start = toImage.map(QPointF(part.left(), y) + kMiddleOfPixel) - kMiddleOfPixel;
        auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y - area.top())) + (part.left() - area.left());
        // What lies left of or above the image wraps round to a large number.
        auto u = unsigned(Fixed(start.x()) - uStep);
        auto v = unsigned(Fixed(start.y()) - vStep);
        for (QRgb& pixel : std::span(row, std::size_t(part.width()))) {
            u += unsigned(uStep);
            v += unsigned(vStep);
            if (qAlpha(pixel) == 255 || u >= uEnd || v >= vEnd)
                continue;
            const QRgb* texel = source + (v >> kFractionBits) * stride + (u >> kFractionBits);
            const unsigned right = u >> 8 & 255;
            const WidePixel upper = Mix(Widen(texel[0]), Widen(texel[1]), right);
            const WidePixel lower = Mix(Widen(texel[stride]), Widen(texel[stride + 1]), right);
            pixel += Narrow(Mix(Mix(upper, lower, v >> 8 & 255), 0, unsigned(qAlpha(pixel))));
        }
    }
}

DrawItem Flattened(std::span<const DrawItem> crowd, const QRect& area) {
    QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    std::for_each(crowd.rbegin(), crowd.rend(), [&](const DrawItem& item) { PaintBehind(canvas, area, item); });

    DrawItem flat = crowd.front();
    flat.image = canvas;
    flat.placement = QMatrix4x4(QTransform::fromTranslate(area.left(), area.top()));
    flat.smooth = false;
    return flat;
}

bool CanJoinCrowd(const DrawItem& item) {
    return item.solid && item.opacity == 1 && item.placement.toTransform().isAffine();
}

} // namespace

void FlattenCrowds(std::vector<DrawItem>& items, const QRect& viewPixels) {
    for (auto first = items.begin(); (first = std::find_if(first, items.end(), CanJoinCrowd)) != items.end();) {
        const std::span crowd(first, std::find_if_not(first, items.end(), CanJoinCrowd));
        const auto last = first + std::ssize(crowd);
        QRect area;
        for (const DrawItem& item : crowd)
            area |= AreaOf(item) & viewPixels;
        if (std::ranges::count(crowd, true, &DrawItem::smooth) < kSmallestCrowd || area.isEmpty()) {
            first = last;
            continue;
        }
        *first = Flattened(crowd, area);
        first = items.erase(first + 1, last);
    }
}

} // namespace world
