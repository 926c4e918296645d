import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

HelpMenu {
    id: menu

    ScreenFrame {}
}
