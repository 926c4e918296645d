#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QQuaternion>
#include <QRectF>
#include <QVector3D>

#include <optional>
#include <vector>

namespace world {

class Graphic;

/// One image to draw.
struct DrawItem {
    quint64 serial;
    int depth;
    QImage image;
    /// From the image's pixels to the window's.
    QMatrix4x4 placement;
    float opacity;
    /// False when the image's pixels fall exactly on the window's, so that it can be copied without filtering.
    bool smooth;
    bool solid;
};

/// A graphic's rectangle in the world.
struct Quad {
    QVector3D centre;
    QQuaternion rotation;
    /// Negative along a mirrored axis.
    QSizeF size;

    bool IsUpright() const { return rotation.vector().lengthSquared() < 1e-10f && !size.isEmpty(); }

    /// A trace of z left by rounding would have a flat picture drawn in perspective, which is several times slower.
    QVector3D Axis(QVector3D ownAxis) const {
        const QVector3D axis = rotation.rotatedVector(ownAxis);
        return std::abs(axis.z()) < 1e-4f ? QVector3D(axis.x(), axis.y(), 0) : axis;
    }
};

/// What the camera made of one graphic. It holds until the graphic, a transform above it or the view changes.
struct Sighting {
    /// The view it was worked out for; 0 once the graphic has changed.
    quint64 view = 0;
    /// False when the graphic is out of sight or turned away.
    bool isInSight = false;
    Quad quad;
    QSize pixels;
    /// The picture is fetched only once the graphic is drawn, as a covered one may never be.
    bool hasPicture = false;
    /// Null when there is nothing to draw.
    QImage image;
    QMatrix4x4 placement;
    bool smooth = false;
};

/// What the main camera sees of the active graphics, back to front. Only the graphics that changed since the last list
/// are worked out again, so that a card that moves or a text that changes costs little more than itself.
class DrawList {
public:
    /// Fills `items`, for a view that covers those pixels of the window.
    void Build(const QRectF& pixels, std::vector<DrawItem>& items);

private:
    QRectF viewPixels;
    float fieldOfView = 0;
    quint64 view = 0;
    /// Front to back, as of that order of the graphics.
    std::vector<Graphic*> graphics;
    std::optional<quint64> order;
    std::vector<Quad> solids;
};

} // namespace world
