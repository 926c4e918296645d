import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ProfileMenu {
    id: menu

    ScreenFrame {
        Avatar { id: imgAvatar }
    }
}
