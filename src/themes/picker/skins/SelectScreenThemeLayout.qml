import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

SelectScreenTheme {
    id: menu

    ScreenFrame {}
}
