/*
 * Keeps the registry of active graphics and each graphic's painted raster. Changes to membership
 * or depth raise the order version, which tells the draw list to sort again. Reshape marks the
 * sighting stale, while Repaint also discards the raster, so that the next RasterFor call paints
 * anew.
 */
#include "engine/world/Graphic.h"

#include "engine/world/Camera.h"
#include "engine/world/View.h"

#include <QCache>
#include <QPainter>

#include <vector>

namespace world {
namespace {

std::vector<Graphic*> activeGraphics;

QImage PaintWithShadow(const QImage& picture) {
    constexpr double kMarginPerWidth = 0.05;
    constexpr QColor kShadow{0, 0, 0, 92};
    const int margin = std::max(3, qRound(picture.width() * kMarginPerWidth));

    QImage silhouette(picture.size().grownBy({margin, margin, margin, margin}), QImage::Format_ARGB32_Premultiplied);
    silhouette.fill(Qt::transparent);
    QPainter painter(&silhouette);
    // A picture 200 wide gets a margin of 10, and its shadow lies 10 / 8 = 1 pixel lower than the
    // picture.
    painter.drawImage(margin, margin + margin / 8, picture);
    // SourceIn keeps the coverage of what is already painted and replaces its colour, which leaves
    // a shadow in the picture's shape.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(silhouette.rect(), kShadow);
    painter.end();

    // Shrinking and enlarging again is a blur that is good enough for an edge.
    QImage result =
        silhouette.scaled(silhouette.size() / (margin * 0.6), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(silhouette.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.begin(&result);
    painter.drawImage(margin, margin, picture);
    return result;
}

/// Graphics that show the same picture, as all card backs do, get the same image and so share one texture.
QImage WithShadow(const QImage& picture) {
    constexpr int kRemembered = 8;
    static QCache<qint64, QImage> recent(kRemembered);
    if (!recent.contains(picture.cacheKey()))
        recent.insert(picture.cacheKey(), new QImage(PaintWithShadow(picture)));
    // The copy shares its data and cache key with the entry, and stays valid after the cache
    // evicts it.
    return *recent[picture.cacheKey()];
}

} // namespace

Graphic::~Graphic() {
    if (std::erase(activeGraphics, this))
        ++orderVersion;
}

std::span<Graphic* const> Graphic::Active() {
    return activeGraphics;
}

void Graphic::OnEnable() {
    activeGraphics.push_back(this);
    ++orderVersion;
    View::Invalidate();
}

void Graphic::OnDisable() {
    std::erase(activeGraphics, this);
    ++orderVersion;
    View::Invalidate();
}

void Graphic::SetDepth(int newDepth) {
    if (std::exchange(depth, newDepth) == newDepth)
        return;
    // The sighting stays valid, because depth affects only the order.
    ++orderVersion;
    View::Invalidate();
}

void Graphic::SetOpacity(float newOpacity) {
    if (std::exchange(opacity, newOpacity) != newOpacity)
        View::Invalidate();
}

void Graphic::SetOneSided(bool value) {
    if (std::exchange(oneSided, value) != value)
        Reshape();
}

void Graphic::SetSolid(bool value) {
    solid = value;
    Repaint();
}

bool Graphic::FacesCamera() const {
    // Forward points away from the camera when the front is seen. Edge-on gives 0 and counts as
    // turned away.
    return !oneSided || QVector3D::dotProduct(Forward(), Position() - Camera::kPosition) > 0;
}

void Graphic::Repaint() {
    // The old picture goes at once, even from a graphic that stays covered for long.
    raster = {};
    sighting.image = {};
    Reshape();
}

void Graphic::Reshape() {
    sighting.view = 0;
    View::Invalidate();
}

void Graphic::OnMoved() {
    sighting.view = 0;
}

const Graphic::Raster& Graphic::RasterFor(QSize pixels) {
    // Recorded before any return, so each call compares with the one before. With a raster of 100
    // x 140, requests for widths 110, 120 and 120 return the old raster twice and paint on the
    // third.
    const bool sizeHasSettled = std::exchange(lastWanted, pixels) == pixels;
    if (raster.size == pixels)
        return raster;
    if (!raster.size.isEmpty() && !sizeHasSettled) {
        // Without another look in the next frame, the stretched picture would stay after the size
        // settles.
        Reshape();
        return raster;
    }
    const QImage picture = Paint(pixels);
    raster = {solid && !picture.isNull() ? WithShadow(picture) : picture, pixels};
    return raster;
}

} // namespace world
