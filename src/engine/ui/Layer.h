// The `z` of the things at the top of a scene, back to front: `z: Layer.Dialogs`. Within a layer the newest is in
// front.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui::Layer {

Q_NAMESPACE
QML_NAMED_ELEMENT(Layer)

enum Order {
    World = -300,
    TableBars = -200,
    Backdrop = -100,
    Screens = 0,
    TopBar = 100,
    SideMenu = 200,
    Dialogs = 300,
    Loading = 400,
    Toasts = 500,
    /// What stands in for another app or the system: sheets and full-screen adverts.
    System = 600,
};
Q_ENUM_NS(Order)

} // namespace ui::Layer
