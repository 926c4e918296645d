import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

Products_Coins {
    id: card

    anchors.fill: parent

    ProductCardFrame {
        picture: "Icons/coins"
        heading: [
            Label { id: title; Layout.fillWidth: true; size: Theme.title; bold: true },
            Paragraph { id: subTitle; muted: true }
        ]

        CoinPackShelfLayout {
            id: shelf

            tileHeight: Math.min(256, oneRow ? card.height - 80 : (card.height - 148) / 2)
            onPicked: value => card.PressBtCoins(value)
        }
    }
}
