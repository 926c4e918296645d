// The QML files built into the program, found by name and compiled once.
#pragma once

#include <QString>

class QQmlComponent;

namespace ui {

/// Throws when no file is called `name` + ".qml", or when it does not compile.
QQmlComponent& LoadTemplate(const QString& name);

} // namespace ui
