/*
 * Gives the owning item an arrow cursor or takes its cursor away, as `own` changes.
 */
#include "widgets/Cursor.h"

#include <QCursor>
#include <QQuickItem>

#include <utility>

namespace widgets {

Cursor* Cursor::qmlAttachedProperties(QObject* owner) {
    return new Cursor(owner);
}

void Cursor::SetOwn(bool value) {
    auto* item = qobject_cast<QQuickItem*>(parent());
    // The order matters: on an owner that is no item, `own` keeps its value and nothing is
    // announced.
    if (!item || std::exchange(own, value) == value)
        return;
    if (value)
        item->setCursor(QCursor(Qt::ArrowCursor));
    else
        item->unsetCursor();
    emit ownChanged();
}

} // namespace widgets
