#include "engine/ui/GuardedItem.h"

#include "engine/Log.h"

namespace ui {

int GuardedItem::qt_metacall(QMetaObject::Call call, int id, void** arguments) {
    if (call != QMetaObject::InvokeMetaMethod || std::exchange(isGuardInPlace, false))
        return QQuickItem::qt_metacall(call, id, arguments);

    // Every derived class offers a call to its base first. So this starts the call again from the top, inside the
    // guard, and then tells the derived classes that it has been dealt with.
    isGuardInPlace = true;
    engine::Guarded([&] { qt_metacall(call, id, arguments); });
    return -1;
}

} // namespace ui
