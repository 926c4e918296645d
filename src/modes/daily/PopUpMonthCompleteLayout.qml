import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpMonthComplete {
    id: popUp

    Scrim { id: blackBackground }
    // Behind the panel, so that it never hides what the panel says.
    Confetti {}
    PrizeFrame {
        title: Title { id: title }
        actions: PrimaryButton { id: btOk; Layout.fillWidth: true; Layout.fillHeight: true; onClicked: popUp.PressBtOk() }

        PrizeBody {
            prize: Prize { id: prize; source: "Icons/pack_huge" }

            Paragraph { id: textWinCoins; size: Theme.title; bold: true; centered: true }
            RowLayout {
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                spacing: Theme.margin

                Purse { id: textCoinsBar; picture: "Icons/coin" }
                Purse { id: textPiggy }
            }
        }
    }
}
