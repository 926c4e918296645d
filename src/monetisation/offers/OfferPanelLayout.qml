import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

OfferPanel {
    id: panel

    required property PowerUpOffer offer
    property alias picture: piece.source
    property bool sellsForCoins: true

    anchors.fill: parent

    DialogFrame {
        id: frame

        panelWidth: landscape ? 540 : 344
        title: Title { id: title }

        GridLayout {
            columns: frame.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: 12

            ColumnLayout {
                Layout.fillWidth: !frame.landscape
                Layout.alignment: Qt.AlignCenter
                spacing: Theme.gap

                Showpiece { id: piece; size: 120; Layout.minimumWidth: 170; Layout.topMargin: Theme.gap }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    visible: panel.sellsForCoins

                    Label { id: labelPlayerCoins; muted: true }
                    CoinAmount { id: textPlayerCoins }
                }
            }
            ColumnLayout {
                spacing: Theme.gap

                Paragraph { id: message; Layout.bottomMargin: Theme.gap; centered: true }
                PrimaryButton { id: btYes; Layout.fillWidth: true; picture: "Icons/video"; onClicked: panel.offer.PressBtYes() }
                Button { id: btCoins; Layout.fillWidth: true; visible: panel.sellsForCoins; color: Theme.positive; onClicked: panel.offer.PressPurchaseCoins() }
                LinkButton { id: btNo; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: -Theme.gap; onClicked: panel.offer.PressBtNo() }
            }
        }
    }
}
