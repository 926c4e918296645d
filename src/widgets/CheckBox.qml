// A box to tick.
import QtQuick
import Rendello.Widgets

Pressable {
    id: control

    checkable: true
    color: "transparent"
    radius: 12

    Box {
        anchors.centerIn: parent
        width: 26
        height: 26
        radius: 7
        color: control.checked ? Theme.button : control.Ground.well
        borderColor: control.Ground.muted
        borderWidth: control.checked ? 0 : 2

        Icon {
            anchors.centerIn: parent
            visible: control.checked
            name: "check"
            size: 20
        }
    }
}
