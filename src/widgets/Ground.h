// The attached property `Ground`: the colour that lies behind an item's content, handed down the item tree, and the
// colours that read well on it. It is why one Label is white on the backdrop and dark on a panel without being told.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

class QQuickItem;

namespace widgets {

class Ground : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ground is an attached property")
    QML_ATTACHED(Ground)

    // What this item itself paints; a Box sets it to its own colour.
    Q_PROPERTY(QColor paint READ Paint WRITE SetPaint NOTIFY paintChanged)
    Q_PROPERTY(QColor color READ Color NOTIFY changed)
    Q_PROPERTY(bool dark READ Dark NOTIFY changed)
    Q_PROPERTY(QColor ink READ Ink NOTIFY changed)
    Q_PROPERTY(QColor muted READ Muted NOTIFY changed)
    Q_PROPERTY(QColor accent READ Accent NOTIFY accentChanged)
    Q_PROPERTY(QColor well READ Well NOTIFY changed)
    Q_PROPERTY(QColor line READ Line NOTIFY changed)
    // The colour of a plain button on the ground of the item's parent.
    Q_PROPERTY(QColor raised READ Raised NOTIFY raisedChanged)

public:
    static Ground* qmlAttachedProperties(QObject* owner);
    static Ground& Of(QQuickItem& item);

    QColor Paint() const { return paint; }
    void SetPaint(const QColor& value);

    QColor Color() const { return color; }
    bool Dark() const;
    QColor Ink() const;
    QColor Muted() const;
    QColor Accent() const;
    QColor Well() const;
    QColor Line() const;
    QColor Raised() const { return raised; }

signals:
    void paintChanged();
    void changed();
    void accentChanged();
    void raisedChanged();

private:
    explicit Ground(QObject* owner);

    void Follow(QQuickItem* parentItem);
    void Inherit();
    void Blend();

    QPointer<Ground> outer;
    QColor paint = Qt::transparent;
    QColor behind;
    QColor color;
    QColor raised;
};

} // namespace widgets
