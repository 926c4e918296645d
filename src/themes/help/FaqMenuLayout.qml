import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

FaqMenu {
    id: menu

    ScreenFrame {}
}
