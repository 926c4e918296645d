import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

DetailsMatchMenu {
    id: menu

    ScreenFrame {}
}
