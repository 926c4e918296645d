#include "engine/world/Text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace world {
namespace {

/// Lines are measured and drawn unhinted at this size and then scaled, so that they fit at any resolution.
constexpr int kMeasuringSize = 48;
constexpr double kShadowOffset = 2.5;
constexpr QColor kShadow{0, 0, 0, 120};

QFont LineFont() {
    QFont font;
    font.setPixelSize(kMeasuringSize);
    font.setWeight(QFont::DemiBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

void Text::SetText(const QString& newText) {
    if (text == newText)
        return;
    text = newText;
    const QFontMetricsF metrics(LineFont());
    extent = {metrics.horizontalAdvance(text), metrics.height()};
    Repaint();
}

void Text::SetFontSize(float size) {
    fontSize = size;
    Repaint();
}

void Text::SetColor(QColor newColor) {
    color = newColor;
    Repaint();
}

void Text::SetPivot(QPointF newPivot) {
    pivot = newPivot;
    // A line narrower than its picture is painted on its pivot's side.
    Repaint();
}

void Text::SetMaxWidth(float units) {
    maxWidth = units;
    Repaint();
}

QRectF Text::LocalRect() const {
    if (extent.isEmpty())
        return {};
    const double scale = std::min<double>(fontSize * kUnitsPerFontSize / kMeasuringSize, maxWidth / extent.width());
    const QSizeF size = extent * scale;
    return {QPointF(-pivot.x() * size.width(), -pivot.y() * size.height()), size};
}

QImage Text::Paint(QSize pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(LineFont());
    // The width's scale differs from the height's mostly by its rounding to whole pixels. One scale for both keeps the
    // transformation of a label's every text the same, and the font keeps its drawn glyphs for each transformation:
    // a clock's next second finds its digits ready. Only a picture too narrow for the line at that scale narrows it,
    // rather than cut off its end; a line narrower than its picture lies on its pivot's side.
    const double height = pixels.height() / extent.height();
    const double width = std::min(pixels.width() / extent.width(), height);
    painter.translate((pixels.width() - extent.width() * width) * pivot.x(), 0);
    painter.scale(width, height);
    const double baseline = QFontMetricsF(painter.font()).ascent();
    painter.setPen(kShadow);
    painter.drawText(QPointF(0, baseline + kShadowOffset), text);
    painter.setPen(color);
    painter.drawText(QPointF(0, baseline), text);
    return image;
}

} // namespace world
