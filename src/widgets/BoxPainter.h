// Draws the picture of a Box. Equal boxes, such as the rows of a list, share one picture.
#pragma once

#include <QColor>
#include <QImage>

namespace widgets {

struct BoxLook {
    QColor color = Qt::transparent;
    QColor endColor; // when valid, the face runs from `color` at the top to this at the bottom
    QColor borderColor = Qt::transparent;
    QColor bulbColor = Qt::transparent; // of a row of lamps along the border
    qreal borderWidth = 0;
    qreal radius = 0;
    qreal elevation = 0; // how far the shadow falls
    qreal lip = 0;       // the darker lower edge that makes a button look thick
};

// How far the shadow reaches beyond the box on each side, in whole pixels.
int ShadowReach(const BoxLook& look, qreal pixelsPerUnit);

// The box, `pixels` large, with the shadow's reach all round it.
QImage PaintBox(const BoxLook& look, QSize pixels, qreal pixelsPerUnit);

} // namespace widgets
