// The price on a product's button: money, or coins. It only looks like a button, because the whole product is one.
import QtQuick
import Rendello.Widgets

Box {
    id: tag

    property string text: "…"
    property bool inCoins: false

    implicitWidth: Math.max(76, row.implicitWidth + 20)
    implicitHeight: 36
    radius: 11
    lip: 3
    color: inCoins ? Theme.backdropTop : Theme.positive

    Row {
        id: row

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -tag.lip / 2
        spacing: 4

        // A price that is not known is no number of coins.
        Illustration { visible: tag.inCoins && /^[0-9]/.test(tag.text); source: "Icons/coin"; size: 20 }
        Label { height: 20; text: tag.text; bold: true }
    }
}
