/*
 * Fits a canvas to its parent by scaling it and sizing it in its own units. FillParent does the
 * work, and runs again when the parent, its size, the reference size or the match changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/Screen.h"

#include <cmath>

namespace ui {

Canvas::Canvas(QQuickItem* parent) : Element(parent) {
    setTransformOrigin(TopLeft);
    connect(&engine::Screen::Current(), &engine::Screen::turned, this, &Canvas::landscapeChanged);
}

void Canvas::SetReferenceSize(QSizeF size) {
    referenceSize = size;
    FillParent();
    emit scalingChanged();
}

void Canvas::SetMatch(double widthOrHeight) {
    match = widthOrHeight;
    FillParent();
    emit scalingChanged();
}

bool Canvas::IsLandscape() const {
    return engine::Screen::Current().IsLandscape();
}

void Canvas::SetBlocksInput(bool blocks) {
    setAcceptedMouseButtons(blocks ? Qt::AllButtons : Qt::NoButton);
    setAcceptHoverEvents(blocks);
    emit blocksInputChanged();
}

void Canvas::itemChange(ItemChange change, const ItemChangeData& data) {
    Element::itemChange(change, data);
    if (change != ItemParentHasChanged)
        return;
    // Only the size connections to the former parent are cut; left in place, they would keep
    // triggering refits.
    if (filled) {
        disconnect(filled, &QQuickItem::widthChanged, this, &Canvas::FillParent);
        disconnect(filled, &QQuickItem::heightChanged, this, &Canvas::FillParent);
    }
    filled = data.item;
    if (filled) {
        connect(filled, &QQuickItem::widthChanged, this, &Canvas::FillParent);
        connect(filled, &QQuickItem::heightChanged, this, &Canvas::FillParent);
    }
    FillParent();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void Canvas::wheelEvent(QWheelEvent* event) {
    event->setAccepted(BlocksInput());
}

void Canvas::FillParent() {
    // An empty parent would give a factor of 0 and a division by it, so the last fit stays.
    if (!filled || filled->size().isEmpty())
        return;
    // Blends the two ratios geometrically. A 400x800 reference in an 800x800 parent at match 0.5
    // gives 2^0.5 * 1^0.5, about 1.41, and a canvas of about 566x566 units, the reference's area.
    const double factor = std::pow(filled->width() / referenceSize.width(), 1 - match) *
                          std::pow(filled->height() / referenceSize.height(), match);
    setScale(factor);
    setSize(filled->size() / factor);
}

double PixelsPerUnit(const QQuickItem& item) {
    double pixels = engine::Screen::Current().PixelScale();
    for (const QQuickItem* above = &item; above; above = above->parentItem())
        if (qobject_cast<const Canvas*>(above))
            pixels *= above->scale();
    return pixels;
}

} // namespace ui
