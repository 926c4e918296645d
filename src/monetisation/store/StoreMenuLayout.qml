import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

StoreMenu {
    id: menu

    component Department: ListRow {
        id: row

        required property string key
        property alias picture: piece.source
        property alias subtitle: small.text
        property alias invitation: tag.text

        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 1
        radius: 20
        horizontalPadding: Theme.margin
        spacing: Theme.margin
        onClicked: menu.PressBtDiscovery(key)

        Showpiece { id: piece; size: 84 }
        ColumnLayout {
            spacing: 4

            Label { Layout.fillWidth: true; text: row.text; size: Theme.title; bold: true; fontSizeMode: Text.HorizontalFit }
            Paragraph { id: small; size: Theme.caption; muted: true }
            PriceTag { id: tag; Layout.topMargin: 2; Layout.minimumWidth: 116; color: Theme.button }
        }
    }

    ScreenFrame {
        id: frame

        title: Title { id: title }
        accessory: CoinsBarLayout { id: coinsBar }

        GridLayout {
            width: parent.width
            height: Math.min(parent.height, 720 / columns)
            columns: frame.landscape ? 2 : 1
            columnSpacing: 12
            rowSpacing: 12

            Department { id: btRemoveAds; key: "PRODUCT_DETAILS_REMOVE_ADS"; picture: "Icons/no_ads" }
            Department { id: btCoins; key: "PRODUCT_DETAILS_COINS"; picture: "Icons/pack_big" }
            Department { id: btAvatars; key: "PRODUCT_DETAILS_AVATAR_PREIMUM"; picture: "Icons/store_avatars" }
            Department { id: btVarenzo; key: "PRODUCT_DETAILS_VARENZO"; picture: "Icons/store_varenzo" }
        }
    }
}
