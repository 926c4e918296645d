// A picture in a sunburst.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Item {
    id: piece

    property alias source: picture.source
    property alias size: picture.size

    Layout.alignment: Qt.AlignCenter
    implicitWidth: size
    implicitHeight: size

    Glow { anchors.centerIn: parent; width: 1.45 * piece.size; height: width; rays: true }
    Illustration { id: picture; anchors.centerIn: parent }
}
