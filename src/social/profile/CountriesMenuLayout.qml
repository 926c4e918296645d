import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

CountriesMenu {
    id: menu

    ScreenFrame {}
}
