import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

VegasOptionsMenu {
    id: menu

    ScreenFrame {}
}
