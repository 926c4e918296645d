// An item whose invokables are guarded like every other callback. QML's engine cannot be unwound, so an exception
// must end before it gets there.
#pragma once

#include <QQuickItem>

namespace ui {

class GuardedItem : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override;

private:
    bool isGuardInPlace = false;
};

} // namespace ui
