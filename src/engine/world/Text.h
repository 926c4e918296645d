#pragma once

#include "engine/world/Graphic.h"

#include <QColor>

namespace world {

/// One line of plain text in the world.
class Text : public Graphic {
    Q_OBJECT

public:
    /// A font of size 10 is one world unit high.
    static constexpr float kUnitsPerFontSize = 0.1f;

    const QString& GetText() const { return text; }
    void SetText(const QString& newText);
    float FontSize() const { return fontSize; }
    void SetFontSize(float size);
    void SetColor(QColor newColor);
    /// The point of the line that lies on the position: (0, 0) is its bottom left, (1, 1) its top right.
    void SetPivot(QPointF newPivot);
    /// A line that would be wider is set in a smaller size.
    void SetMaxWidth(float units);

    QRectF LocalRect() const override;

protected:
    QImage Paint(QSize pixels) const override;

private:
    QString text;
    /// At the size in which lines are measured.
    QSizeF extent;
    float fontSize = 3;
    float maxWidth = std::numeric_limits<float>::infinity();
    QColor color = Qt::white;
    QPointF pivot{0.5, 0.5};
};

} // namespace world
