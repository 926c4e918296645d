// A face-down card with coins on its other side. It turns over in gold when picked, and pale when passed over; the
// popup's glow shines behind the picked one.
import QtQuick
import QtQuick.Layouts
import Rendello.Engine
import Rendello.Widgets

ClipPlayer {
    id: card

    property alias text: amount.text
    /// The back that the player plays with.
    property alias sprite: back.sprite
    readonly property real turn: Math.max(picked.progress, passed.progress)
    readonly property real pickedProgress: picked.progress

    signal clicked

    implicitWidth: 88
    implicitHeight: implicitWidth / 0.7
    z: picked.progress > 0 ? 1 : 0
    scale: 1 + 0.1 * picked.progress - 0.1 * passed.progress

    Clip { id: picked; name: "select"; duration: 0.4 }
    Clip { id: passed; name: "animTurnCardRewardNoChoice"; duration: 0.4 }

    Pressable {
        anchors.fill: parent
        opacity: 1 - 0.35 * passed.progress
        radius: width * 0.08
        color: Theme.light
        borderColor: picked.progress > 0 ? Theme.gold : Ground.line
        borderWidth: picked.progress > 0 ? 4 : 1
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(Math.PI * card.turn)) }
        onClicked: card.clicked()

        Picture {
            id: back
            anchors.fill: parent
            visible: card.turn < 0.5
            source: "LocalCards/Rear/back_0"
        }
        ColumnLayout {
            anchors.centerIn: parent
            visible: card.turn >= 0.5
            spacing: 0

            Illustration { source: "Icons/coins"; size: card.width * 0.66 }
            Label { id: amount; Layout.alignment: Qt.AlignCenter; size: Theme.title; bold: true }
        }
    }
}
