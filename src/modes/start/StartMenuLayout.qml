import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

StartMenu {
    id: menu

    ScreenFrame {
        title: Title { id: textDisplayName }

        Avatar { id: userImage }
    }
}
