import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

MatchCompleteMenu {
    id: menu

    ScreenFrame {}
}
