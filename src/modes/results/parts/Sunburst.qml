// The turning rays behind a prize: two sets, one a little ahead of the other, that brighten and dim.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

ClipPlayer {
    id: burst

    component Rays: Glow {
        property real lead
        property int direction

        anchors.fill: parent
        rays: true
        color: Theme.gold
        rotation: direction * 360 * shine.progress
        opacity: 0.5 + 0.25 * Math.sin(2 * Math.PI * (8 * shine.progress + lead))
    }

    height: width
    initial: "bagliore"

    Clip { id: shine; name: "bagliore"; duration: 24; loops: true }
    Rays { lead: 0; direction: 1 }
    Rays { lead: 0.28; direction: -1; anchors.margins: burst.width / 10 }
}
