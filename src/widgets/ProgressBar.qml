// A bar that is filled from the left to a value between 0 and 1.
import QtQuick
import Rendello.Widgets

Item {
    id: bar

    property real value: 0
    // The name by which code fills a picture, so that either can stand behind the same handle.
    property alias fillAmount: bar.value
    property color color: Theme.button

    implicitWidth: 200
    implicitHeight: 14

    Well {
        anchors.fill: parent
        radius: height / 2
    }
    Box {
        width: Math.max(height, bar.width * Math.min(bar.value, 1))
        height: bar.height
        visible: bar.value > 0
        radius: height / 2
        color: Theme.mix(bar.color, Theme.light, 0.3)
        endColor: bar.color
    }
}
