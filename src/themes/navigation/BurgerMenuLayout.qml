// The side menu. Its close button takes the place of the top bar's menu button.
import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

BurgerMenu {
    id: menu

    z: Layer.SideMenu

    ScreenFrame {
        title: Title { id: labelMenu }

        BrandedList {
            MenuRow { id: containerStore; picture: "Icons/store"; onClicked: menu.PressBtStore() }
            MenuRow { id: containerThemes; picture: "Icons/themes"; onClicked: menu.PressBtThemesMenu() }
            MenuRow { id: containerOptions; picture: "Icons/settings"; onClicked: menu.PressBtOptions() }
            MenuRow { id: containerContactUs; picture: "Icons/messages"; onClicked: menu.PressBtContactUs() }
            MenuRow { id: containerOtherGames; picture: "Icons/other_games"; onClicked: menu.PressBtOtherGames() }
            MenuRow { id: containerHelp; picture: "Icons/hint"; onClicked: menu.PressBtHelp() }
            MenuRow { id: containerInfo; picture: "Icons/app"; onClicked: menu.PressBtInfo() }
        }
    }
    BarButton {
        objectName: "btClose"
        x: parent.width - width - 4
        glyph: "close"
        onClicked: menu.PressBtClose()
    }
}
