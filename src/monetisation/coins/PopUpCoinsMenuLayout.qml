import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpCoinsMenu {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        panelWidth: landscape ? 680 : 372
        title: Title { id: titlePopUp }
        closable: true
        onCloseClicked: popUp.PressBtClose()

        CoinPackShelfLayout {
            id: shelf

            Layout.fillWidth: true
            tileColor: Theme.mix(Theme.panel, Theme.tab, 0.3)
            onPicked: value => popUp.PressBtCoins(value)
        }
    }
}
