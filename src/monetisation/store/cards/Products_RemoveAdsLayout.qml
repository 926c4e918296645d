import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

Products_RemoveAds {
    id: card

    readonly property real rowHeight: Math.min(128, width > height ? (height - 80) / 2 : (height - 156) / 4)

    component RemovalRow: ListRow {
        id: row

        property alias picture: illustration.source
        property alias subtitle: small.text
        property alias price: tag.text
        property alias inCoins: tag.inCoins

        implicitHeight: Math.max(100, card.rowHeight)

        Illustration { id: illustration; size: 56 }
        ColumnLayout {
            spacing: 2

            Label { Layout.fillWidth: true; text: row.text; size: Theme.title; bold: true; fontSizeMode: Text.HorizontalFit }
            Paragraph { id: small; visible: text !== ""; size: Theme.caption; muted: true }
        }
        PriceTag { id: tag; Layout.minimumWidth: 88; implicitHeight: Theme.touch }
    }

    anchors.fill: parent

    ProductCardFrame {
        picture: "Icons/no_ads"
        heading: [
            Label { id: title; Layout.fillWidth: true; size: Theme.title; bold: true },
            Paragraph { id: subTitle; muted: true }
        ]

        Cells {
            minCellWidth: 300
            spacing: 12

            RemovalRow { id: btCoins; picture: "Icons/coins"; inCoins: true; onClicked: card.PressBtPurchaseVirtaulGood("REMOVE_ADS_TEMP_COINS") }
            RemovalRow { id: btSubscription; picture: "Icons/mode_daily"; onClicked: card.PressBtPurchaseWithMoney("1") }
            RemovalRow { id: btTemporary; picture: "Icons/clock"; onClicked: card.PressBtPurchaseWithMoney("2") }
            RemovalRow { id: btPermanent; picture: "Icons/crown"; borderColor: Theme.gold; borderWidth: 3; onClicked: card.PressBtPurchaseWithMoney("3") }
        }
    }
}
