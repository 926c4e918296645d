import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ThemesMenu {
    id: menu

    ScreenFrame {}
}
