// The picture of what was won, on a disc with turning rays.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Item {
    id: prize

    property alias source: picture.source
    property alias color: disc.color
    property bool shines: true

    Layout.alignment: Qt.AlignCenter
    implicitWidth: 160
    implicitHeight: implicitWidth

    Box {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: Theme.backdropTop
        endColor: Qt.darker(color, 1.6)
        borderColor: Theme.gold
        borderWidth: 3
    }
    Sunburst {
        anchors.fill: parent
        visible: prize.shines
    }
    Illustration {
        id: picture
        anchors.centerIn: parent
        size: 112

        NumberAnimation on scale { from: 0.4; to: 1; duration: 2 * Theme.motion; easing.type: Easing.OutBack }
    }
}
