import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

GameSelectMenu {
    id: menu

    ScreenFrame {}
}
