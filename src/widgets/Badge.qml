// The red mark of something new, on its parent's upper right corner: a count, or a dot when it has no text.
import QtQuick
import Rendello.Widgets

Chip {
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: -3
    z: 1
    implicitHeight: text ? 23 : 16
    color: Theme.danger
    borderColor: Theme.light
    borderWidth: 1.5
}
