import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

MessagesMenu {
    id: menu

    ScreenFrame {}
}
