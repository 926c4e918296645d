import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ContactUsMenu {
    id: menu

    ScreenFrame {}
}
