import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ChatMenu {
    id: menu

    ScreenFrame {}
}
