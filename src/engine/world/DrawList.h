#pragma once

#include <QImage>
#include <QMatrix4x4>
#include <QRectF>

#include <vector>

namespace world {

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

/// What the main camera sees of the active graphics, back to front, for a view that covers those pixels of the window.
std::vector<DrawItem> BuildDrawList(const QRectF& viewPixels);

} // namespace world
