import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

StoreMenu {
    id: menu

    ScreenFrame {}
}
