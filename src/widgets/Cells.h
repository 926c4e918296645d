// Lays its visible children out as a list or a grid that fills its width. Rows made at run time only need it as
// their parent; with `minCellWidth` a list gains columns by itself when the screen is turned.
#pragma once

#include <QQuickItem>

#include <optional>

namespace widgets {

class Cells : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The number of columns, unless `minCellWidth` is set: then as many as fit.
    Q_PROPERTY(int columns MEMBER columns NOTIFY columnsChanged)
    Q_PROPERTY(qreal minCellWidth MEMBER minCellWidth NOTIFY minCellWidthChanged)
    // A cell's width over its height. At 0 each child keeps its own height.
    Q_PROPERTY(qreal aspect MEMBER aspect NOTIFY aspectChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY spacingChanged)
    // The room between two columns, when it differs from the room between two rows.
    Q_PROPERTY(
        qreal columnSpacing READ ColumnSpacing WRITE SetColumnSpacing RESET ResetColumnSpacing NOTIFY spacingChanged)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    explicit Cells(QQuickItem* parent = nullptr);

    int Count() const { return count; }

    qreal ColumnSpacing() const { return columnSpacing.value_or(spacing); }
    void SetColumnSpacing(qreal value);
    void ResetColumnSpacing();

    // Lays the children out now instead of before the next frame.
    Q_INVOKABLE void forceLayout();

signals:
    void columnsChanged();
    void minCellWidthChanged();
    void aspectChanged();
    void spacingChanged();
    void countChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> ShownChildren() const;
    int ColumnCount() const;

    int columns = 1;
    qreal minCellWidth = 0;
    qreal aspect = 0;
    qreal spacing = 8;
    std::optional<qreal> columnSpacing;
    int count = 0;
};

} // namespace widgets
