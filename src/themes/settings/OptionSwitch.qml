// A switch of the options menu.
import QtQuick
import Rendello
import Rendello.Widgets

OnPressSlider {
    id: slider

    property alias neutral: look.neutral

    implicitWidth: look.implicitWidth
    implicitHeight: look.implicitHeight

    Switch {
        id: look
        checked: slider.on
    }
    MouseArea {
        anchors.fill: parent
        anchors.leftMargin: -Theme.gap
        anchors.rightMargin: -Theme.gap
        onPressed: slider.OnPointerDown()
    }
}
