import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpWelcome {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: frame
        title: Title { id: title }

        Illustration { visible: !frame.landscape; source: "Icons/gift"; size: 96 }
        Paragraph { id: message; centered: true }
        Row {
            Layout.alignment: Qt.AlignCenter
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            spacing: 14

            GiftCard { id: card1; onClicked: popUp.PressButton(1) }
            GiftCard { id: card2; onClicked: popUp.PressButton(2) }
            GiftCard { id: card3; onClicked: popUp.PressButton(3) }
        }
        RowLayout {
            Label { id: textWinCoins; Layout.fillWidth: true; Layout.preferredHeight: 40; bold: true; wrap: true; fit: true }
            Purse { id: textPiggy }
        }
    }
}
