import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

FriendsPlayerMenu {
    id: menu

    ScreenFrame {}
}
