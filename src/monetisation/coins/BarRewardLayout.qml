import QtQuick
import Rendello
import Rendello.Widgets

BarReward {
    implicitWidth: 112
    implicitHeight: 48

    Label { id: topText; width: parent.width; height: 18; size: Theme.caption; muted: true; centered: true; fit: true }
    Well {
        anchors.fill: parent
        anchors.topMargin: topText.height
        radius: height / 2

        CoinAmount { id: coinsText; anchors.centerIn: parent }
    }
}
