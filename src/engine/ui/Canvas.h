// An element that fills its parent and scales its content, so that a layout is written in units of a reference size
// whatever the screen's pixels. Canvases at the top of the scene stack by `z`; see Layer.
#pragma once

#include "engine/ui/Element.h"

namespace ui {

class Canvas : public Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceSize READ ReferenceSize WRITE SetReferenceSize NOTIFY scalingChanged)
    Q_PROPERTY(double match READ Match WRITE SetMatch NOTIFY scalingChanged)
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY landscapeChanged)
    Q_PROPERTY(bool blocksInput READ BlocksInput WRITE SetBlocksInput NOTIFY blocksInputChanged)

public:
    explicit Canvas(QQuickItem* parent = nullptr);

    QSizeF ReferenceSize() const { return referenceSize; }
    void SetReferenceSize(QSizeF size);

    /// 0 keeps the reference width, 1 the reference height, 0.5 the reference area.
    double Match() const { return match; }
    void SetMatch(double widthOrHeight);

    bool IsLandscape() const;

    /// Whether presses that no widget of this canvas takes stop here, instead of reaching what lies below.
    bool BlocksInput() const { return acceptedMouseButtons() != Qt::NoButton; }
    void SetBlocksInput(bool blocks);

signals:
    void scalingChanged();
    void landscapeChanged();
    void blocksInputChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FillParent();

    QSizeF referenceSize{400, 800};
    double match = 0.5;
    QPointer<QQuickItem> filled;
};

/// Real pixels per unit of `item`, leaving out the passing scales of motions.
double PixelsPerUnit(const QQuickItem& item);

} // namespace ui
