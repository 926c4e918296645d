import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

ThumbAvatarPremium {
    id: thumb

    objectName: shortCode
    implicitHeight: face.implicitHeight

    Pressable {
        id: face

        anchors.fill: parent
        padding: Theme.gap
        onClicked: thumb.PressButton()

        contentItem: ColumnLayout {
            spacing: 4

            Illustration { source: thumb.shortCode ? "AvatarPremium/" + thumb.shortCode : ""; size: 76 }
            Label { Layout.fillWidth: true; text: thumb.shortCode.replace("premium_", ""); size: Theme.caption; bold: true; centered: true }
            PriceTag { id: priceText; Layout.fillWidth: true; inCoins: true; opacity: markOwned.visible ? 0.45 : 1 }
        }

        Box {
            id: markOwned

            x: parent.width - width - 5
            y: 5
            width: 26
            height: 26
            radius: 13
            color: Theme.positive
            visible: false

            Icon { anchors.centerIn: parent; name: "check"; size: 18 }
        }
    }
}
