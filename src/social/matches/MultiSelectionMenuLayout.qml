import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

MultiSelectionMenu {
    id: menu

    ScreenFrame {}
}
