import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ContinentsMenu {
    id: menu

    ScreenFrame {}
}
