// The attached property `Cursor.own`: false lets a control show the window's cursor instead of the arrow that every
// Qt Quick control sets for itself, which is the window's cursor anyway. While any item under the mouse keeps a cursor
// of its own, Qt searches the visible items for it at every move of the mouse, a good part of what a drag costs.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace widgets {

class Cursor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Cursor is an attached property")
    QML_ATTACHED(Cursor)

    Q_PROPERTY(bool own READ Own WRITE SetOwn NOTIFY ownChanged)

public:
    static Cursor* qmlAttachedProperties(QObject* owner);

    bool Own() const { return own; }
    void SetOwn(bool value);

signals:
    void ownChanged();

private:
    using QObject::QObject;

    bool own = true;
};

} // namespace widgets
