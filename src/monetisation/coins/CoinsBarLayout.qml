import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

CoinsBar {
    id: bar

    // The whole pill is the button; its small round face only says so.
    component Pill: Pressable {
        width: (bar.width - Theme.gap) / 2
        height: bar.height
        topInset: 6
        bottomInset: 6
        leftInset: 10
        radius: 16
        color: Theme.panel
        elevation: 1
        opacity: 1
    }
    component Emblem: Illustration {
        anchors.verticalCenter: parent.verticalCenter
        size: 38
    }
    component Amount: Label {
        anchors.fill: parent
        anchors.leftMargin: 39
        bold: true
        centered: true
        fit: true
        font.pixelSize: Theme.body
    }
    component Face: Box {
        property alias glyph: symbol.name
        /// Pressing it would do nothing just now.
        property bool idle: false

        x: parent.width - width - 3
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: 26
        radius: 13
        color: Theme.positive
        opacity: enabled && !idle ? 1 : 0.4

        Icon { id: symbol; anchors.centerIn: parent; size: 18 }
    }

    implicitWidth: 264
    implicitHeight: Theme.touch

    Pill {
        id: btPurchaseCoins
        onClicked: bar.PressBtPurchaseCoins()

        Emblem { id: imgCoin; source: "Icons/coin" }
        Amount { id: textCoins; anchors.rightMargin: imgBtCoins.visible ? 31 : 10 }
        Face { id: imgBtCoins; glyph: "add" }
    }
    Pill {
        id: btPurchasePiggy
        anchors.right: parent.right
        onClicked: bar.PressBtPurchasePiggy()

        Emblem {
            id: imgPiggy

            property bool broken: false

            source: broken ? "Icons/piggy_broken" : "Icons/piggy"
            rotation: 16 * Math.sin(8 * Math.PI * wiggle.progress) * Math.sin(Math.PI * wiggle.progress)
            scale: 1 + 0.2 * Math.sin(Math.PI * wiggle.progress)
        }
        Amount { id: textPiggyCoins; anchors.rightMargin: imgBtPiggyCoins.visible ? 31 : 10 }
        Face { id: imgBtPiggyCoins; glyph: "gavel" }
    }
    ClipPlayer {
        id: animatorPiggy

        Clip { id: wiggle; name: "playAnim"; duration: 1.4; onFinished: animatorPiggy.Stop() }
    }
    Item { id: containerAnimCoins }
}
