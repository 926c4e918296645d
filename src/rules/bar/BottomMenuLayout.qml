import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

BottomMenu {
    id: menu

    z: Layer.TableBars
}
