// One short shower of paper over the whole of its parent, whenever it is shown.
import QtQuick
import Rendello.Widgets

Item {
    id: confetti

    readonly property var colors: [Theme.gold, Theme.danger, Theme.info, Theme.positive, Theme.light, Theme.tab]
    property real progress: 0

    anchors.fill: parent

    NumberAnimation on progress { running: confetti.visible; from: 0; to: 1; duration: 3600 }

    Repeater {
        model: confetti.progress < 1 ? 64 : 0

        Rectangle {
            required property int index
            readonly property real lane: Math.random()
            readonly property real delay: 0.4 * Math.random()
            readonly property real spin: 4 + 8 * Math.random()
            readonly property real fall: (confetti.progress - delay) / (0.4 + spin / 60)

            x: lane * confetti.width + 18 * Math.sin(spin * fall + index)
            y: fall * (confetti.height + 40) - 20
            width: 7 + index % 3 * 2
            height: 2 + 11 * Math.abs(Math.cos(1.5 * spin * fall))
            rotation: 40 * spin * fall + 37 * index
            color: confetti.colors[index % confetti.colors.length]
            antialiasing: true
        }
    }
}
