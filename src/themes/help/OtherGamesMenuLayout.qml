import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

OtherGamesMenu {
    id: menu

    ScreenFrame {}
}
