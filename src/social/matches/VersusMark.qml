// The "VS" medallion that stands between two players.
import QtQuick
import Rendello.Widgets

Box {
    property real size: 48

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.danger
    endColor: Qt.darker(color, 1.3)
    borderColor: Theme.gold
    borderWidth: size / 16
    elevation: 2

    Label {
        anchors.centerIn: parent
        text: "VS"
        size: parent.size * 0.4
        bold: true
        font.italic: true
    }
}
