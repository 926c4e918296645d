import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

OptionsMenu {
    id: menu

    ScreenFrame {}
}
