import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

StatsMenu {
    id: menu

    ScreenFrame {}
}
