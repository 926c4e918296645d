import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpWinnerMenu {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: transContent
        title: Title { id: title }
        buttons: PrimaryButton { id: btOk; Layout.fillWidth: true; onClicked: popUp.ClosePopUp() }

        Paragraph { id: messageTop; bold: true; centered: true }
        Illustration {
            source: "Icons/trophy"
            size: transContent.landscape ? 96 : 148

            Glow { anchors { fill: parent; margins: -parent.width * 0.35 } z: -1; rays: true }
        }
        Paragraph { id: messageBottom; centered: true }
    }
}
