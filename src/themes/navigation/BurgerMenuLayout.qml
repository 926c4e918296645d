import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

BurgerMenu {
    id: menu

    ScreenFrame {}
}
