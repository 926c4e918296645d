// Shows a sprite, drawn afresh at the window's real pixels. It tints, tiles, rounds and part-fills without shaders.
#pragma once

#include "engine/Sprite.h"

#include <QQuickItem>

namespace ui {

class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A resource path, such as "Icons/coin". Setting it sets `sprite`.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(engine::Sprite sprite MEMBER sprite NOTIFY spriteChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY spriteChanged)
    /// Multiplies the picture's colours.
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY lookChanged)
    /// The width of one tile, in the item's units.
    Q_PROPERTY(double tileSize MEMBER tileSize NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY lookChanged)
    /// How much of the picture shows, from 0 to 1: from the left, from the bottom, or clockwise from the top.
    Q_PROPERTY(double fillAmount MEMBER fillAmount NOTIFY lookChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER fillMethod NOTIFY lookChanged)
    /// For a frame: the width of its edges, in the picture's own units, which are drawn at one item unit each. The
    /// corners keep their shape, and the parts between them are repeated, a whole number of times, to fill the item.
    Q_PROPERTY(double border MEMBER border NOTIFY lookChanged)

public:
    enum FillMode { Fit, Stretch, Cover, Tile };
    Q_ENUM(FillMode)
    enum FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)

    explicit Picture(QQuickItem* parent = nullptr);

    QString Source() const { return sprite.Name(); }
    void SetSource(const QString& path);
    bool IsEmpty() const { return !sprite; }

signals:
    void spriteChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QImage Compose(QSize pixels, double pixelsPerUnit) const;
    QImage ComposeFrame(QSize pixels, double pixelsPerUnit) const;
    QBrush Brush(QSize pixels, double pixelsPerUnit) const;
    QPainterPath FilledPart(const QRectF& whole) const;

    engine::Sprite sprite;
    QColor color = Qt::white;
    FillMode fillMode = Fit;
    FillMethod fillMethod = Horizontal;
    double tileSize = 128;
    double radius = 0;
    double fillAmount = 1;
    double border = 0;
};

} // namespace ui
