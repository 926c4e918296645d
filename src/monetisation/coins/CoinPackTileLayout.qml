import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

CoinPackTile {
    id: tile

    property alias picture: illustration.source
    property alias color: face.color

    signal picked(string value)

    objectName: value

    Pressable {
        id: face

        anchors.fill: parent
        padding: Theme.gap
        topPadding: 11
        elevation: 1.5
        onClicked: tile.picked(tile.value)

        contentItem: ColumnLayout {
            spacing: 2

            Label { id: title; Layout.fillWidth: true; Layout.preferredHeight: 30; Layout.leftMargin: -4; Layout.rightMargin: -4; size: Theme.caption; bold: true; centered: true; fit: true; wrapMode: Text.WordWrap; minimumPixelSize: 9 }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Glow { anchors.centerIn: parent; width: 1.25 * illustration.size; height: width }
                Illustration { id: illustration; anchors.centerIn: parent; size: Math.min(parent.width, parent.height) }
            }
            Label { id: coins; Layout.fillWidth: true; Layout.preferredHeight: 30; size: Theme.title; bold: true; centered: true; fit: true; text: "…" }
            Label { id: subtitle; Layout.fillWidth: true; Layout.preferredHeight: 30; size: Theme.caption; centered: true; wrap: true; fit: true }
            PriceTag { id: price; Layout.fillWidth: true }
        }
    }
}
