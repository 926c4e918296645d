// One coin of a coin rain. It flies in an arc from `from` to `to`, in its parent's coordinates, and is gone.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Element {
    id: coin

    property point from
    property point to
    // How far the arc sags below the straight line.
    property real sag: 30 + 40 * Math.random()
    property real progress: 0
    readonly property real swell: Math.sin(Math.PI * progress)

    x: from.x + (to.x - from.x) * progress
    y: from.y + (to.y - from.y) * progress + sag * swell
    opacity: progress < 1 ? 1 : 0

    Illustration {
        anchors.centerIn: parent
        source: "Icons/coin"
        size: 32
        scale: 0.7 + 0.3 * coin.swell
    }
    NumberAnimation on progress { to: 1; duration: 500; easing.type: Easing.InOutSine }
}
