/*
 * Places the shown children row by row in columns of equal width and reports the height they take
 * as the implicit height. A change of a property, the width, the visibility or a child only calls
 * polish(), so several changes before a frame cost one layout, which updatePolish then runs.
 * forceLayout does that same work at once.
 */
#include "widgets/Cells.h"

#include "engine/ui/Element.h"

#include <algorithm>

namespace widgets {

Cells::Cells(QQuickItem* parent) : QQuickItem(parent) {
    for (const auto signal :
         {&Cells::columnsChanged, &Cells::minCellWidthChanged, &Cells::aspectChanged, &Cells::spacingChanged})
        connect(this, signal, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    // updatePolish skips a hidden item, so becoming visible has to ask for the layout again.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void Cells::forceLayout() {
    const QList<QQuickItem*> cells = ShownChildren();
    const int perRow = ColumnCount();
    const qreal gap = ColumnSpacing();
    // Gaps lie between columns only: a width of 400 with 3 columns and a gap of 8 gives (400 - 16)
    // / 3 = 128. A width smaller than its gaps gives 0, not a negative number.
    const qreal cellWidth = std::max(0.0, (width() - gap * (perRow - 1)) / perRow);
    qreal top = 0;
    qreal bottom = 0;
    for (int index = 0; index < cells.size(); ++index) {
        QQuickItem& cell = *cells[index];
        const int column = index % perRow;
        if (column == 0 && index > 0)
            top = bottom + spacing;
        // Width goes before height, because a child such as wrapped text may derive from it the
        // height that is read below.
        cell.setWidth(cellWidth);
        if (aspect > 0)
            cell.setHeight(cellWidth / aspect);
        cell.setPosition({column * (cellWidth + gap), top});
        bottom = std::max(bottom, top + cell.height());
    }
    setImplicitHeight(bottom);
    if (std::exchange(count, static_cast<int>(cells.size())) != cells.size())
        emit countChanged();
}

void Cells::SetColumnSpacing(qreal value) {
    // An unset value differs from every number, so the first one set is announced even if it
    // equals `spacing`.
    if (std::exchange(columnSpacing, value) != value)
        emit spacingChanged();
}

void Cells::ResetColumnSpacing() {
    if (std::exchange(columnSpacing, std::nullopt))
        emit spacingChanged();
}

void Cells::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemChildAddedChange) {
        connect(data.item, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
        connect(data.item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Without this, a child moved to another parent would go on asking for layouts here.
        data.item->disconnect(this);
        polish();
    }
    QQuickItem::itemChange(change, data);
}

void Cells::updatePolish() {
    if (isVisible())
        forceLayout();
}

QList<QQuickItem*> Cells::ShownChildren() const {
    QList<QQuickItem*> shown = childItems();
    // A Repeater is a child item itself, beside the items it makes, and would take up a cell.
    shown.removeIf(
        [](const QQuickItem* child) { return !ui::IsActiveSelf(*child) || child->inherits("QQuickRepeater"); });
    return shown;
}

int Cells::ColumnCount() const {
    const qreal gap = ColumnSpacing();
    // The extra gap makes up for the last column having none after it: 400 wide, at least 120 a
    // cell and a gap of 8 give 408 / 128, so 3 columns. The minimum of 1 keeps forceLayout from
    // dividing by zero.
    return std::max(1, minCellWidth > 0 ? static_cast<int>((width() + gap) / (minCellWidth + gap)) : columns);
}

} // namespace widgets
