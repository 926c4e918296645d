// Dims the screen behind a dialog. It reaches far past its parent, so a dialog's motion never shows its edge.
import QtQuick
import Rendello.Widgets

Rectangle {
    id: scrim

    anchors.fill: parent
    anchors.margins: -400
    color: Theme.scrim

    NumberAnimation on opacity {
        running: scrim.visible
        from: 0
        to: 1
        duration: Theme.motion / 2
    }
}
