import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

PopUpCoinsMenu {
    id: menu

    Scrim { id: blackBackground }
    DialogFrame { closable: true; onCloseClicked: menu.ClosePopUp() }
}
