import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ProductDetailsMenu {
    id: menu

    ScreenFrame {}
}
