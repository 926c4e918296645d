// Dims the screen behind a dialog. It reaches far past its parent, so a dialog's motion never shows its edge.
//
// It fades in and out with the dialog it belongs to, never on its own, so that the dimming and the box arrive and
// leave together. A dialog that hides its backdrop while it moves has a veil of the same shade in its place, which
// fades with the dialog's motion.
import QtQuick
import Rendello.Widgets

Rectangle {
    id: scrim

    anchors.fill: parent
    anchors.margins: -400
    color: Theme.scrim

    Rectangle {
        objectName: "veil"
        parent: scrim.parent
        anchors.fill: parent
        anchors.margins: -400
        z: -1
        color: scrim.color
        visible: !scrim.visible
    }
}
