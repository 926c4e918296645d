// A whole shower of coins that springs out of `sources` at once and pours into the piggy bank at `to`, in its
// parent's coordinates. It lasts about a second and a half.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Element {
    id: shower

    property var sources: []
    property point to
    property int count: 16
    property real coinSize: 30
    property real progress: 0

    anchors.fill: parent

    Repeater {
        model: shower.count

        Illustration {
            id: coin

            required property int index
            readonly property point from: shower.sources[index % Math.max(1, shower.sources.length)] || Qt.point(0, 0)
            // Where the burst throws it, before it pours into the piggy bank.
            readonly property real angle: Math.PI * (1.1 + 0.8 * Math.random())
            readonly property real reach: 40 + 60 * Math.random()
            readonly property real burstX: from.x + reach * Math.cos(angle)
            readonly property real burstY: from.y + reach * Math.sin(angle)
            // In seconds of the shower.
            readonly property real leaves: 0.3 + 0.7 * index / Math.max(1, shower.count - 1)
            readonly property real burst: Math.min(1, shower.progress * 1.6 / 0.3)
            readonly property real pour: Math.max(0, Math.min(1, (shower.progress * 1.6 - leaves) / 0.5))
            readonly property real easedBurst: 1 - Math.pow(1 - burst, 3)
            readonly property real easedPour: pour * pour

            x: (from.x + (burstX - from.x) * easedBurst) * (1 - easedPour) + to.x * easedPour - width / 2
            y: (from.y + (burstY - from.y) * easedBurst) * (1 - easedPour) + to.y * easedPour - height / 2
            size: shower.coinSize * (0.75 + 0.25 * Math.sin(Math.PI * Math.max(burst, 1 - pour)))
            rotation: 360 * pour * (index % 2 ? 1 : -1)
            opacity: pour < 1 ? 1 : 0
            source: "Icons/coin"
        }
    }
    NumberAnimation on progress { from: 0; to: 1; duration: 1600 }
}
