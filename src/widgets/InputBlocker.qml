// Keeps clicks, hovering and the wheel from whatever lies behind it.
import QtQuick
import Rendello.Widgets

MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
