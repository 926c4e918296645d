import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ScreenLoadingVegas {
    id: curtain

    z: Layer.Loading
    blocksInput: true

    Motion { id: motion; target: curtain }
    Box {
        anchors.fill: parent
        color: Theme.vegasPanel
        endColor: Qt.darker(color, 1.8)
        borderColor: Theme.vegasRed
        borderWidth: 12
        bulbColor: Theme.gold

        Glow { anchors.centerIn: parent; width: 340; height: 340; rays: true }
        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.margin

            Illustration { source: "Icons/mode_vegas"; size: 160 }
            Label { id: textLoading; Layout.alignment: Qt.AlignCenter; size: Theme.title; bold: true }
        }
    }
}
