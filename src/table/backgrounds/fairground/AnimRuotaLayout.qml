import QtQuick
import Rendello.Engine
import Rendello

// Stands on its bottom edge; its height follows its width.
AnimRuota {
    id: ferrisWheel

    // The size of one unit of the pictures.
    readonly property real unit: width / 220
    readonly property int cabins: 8

    width: 176
    height: 242 * unit

    Picture {
        id: rectRuota

        width: parent.width
        height: width
        source: "Vegas/ruota"

        Item {
            id: rectCabine

            anchors.centerIn: parent

            Repeater {
                model: ferrisWheel.cabins

                Picture {
                    required property int index
                    readonly property real angle: 2 * Math.PI * index / ferrisWheel.cabins

                    x: 100 * ferrisWheel.unit * Math.cos(angle) - width / 2
                    y: 100 * ferrisWheel.unit * Math.sin(angle) - height / 2
                    width: 56 * ferrisWheel.unit
                    height: width
                    source: "Vegas/cabina_" + (index % 4 + 1)
                }
            }
        }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 130 * ferrisWheel.unit
        height: 150 * ferrisWheel.unit
        source: "Vegas/ruotaBase"
    }
}
