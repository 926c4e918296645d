import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

TopMenu {
    id: menu

    z: Layer.TopBar

    IconButton { id: backButton; glyph: "arrow_back" }
}
