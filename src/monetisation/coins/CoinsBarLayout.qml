import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

CoinsBar {
    id: menu

    width: 200
    height: 40
}
