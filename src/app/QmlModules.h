// Links the statically built QML modules into a program. Include it in one file of each program.
#pragma once

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Rendello_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Rendello_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Rendello_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(RendelloPlugin)
