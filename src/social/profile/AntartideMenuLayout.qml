import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

AntartideMenu {
    id: menu

    ScreenFrame {}
}
