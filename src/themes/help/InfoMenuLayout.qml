import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

InfoMenu {
    id: menu

    ScreenFrame {}
}
