import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

PopUpWelcome {
    id: menu

    Scrim { id: blackBackground }
    DialogFrame { closable: true; onCloseClicked: menu.ClosePopUp() }
}
