// A short text on a pill: a state, a rank, a discount.
import QtQuick
import Rendello.Widgets

Box {
    property alias text: label.text
    property alias size: label.size

    implicitWidth: Math.max(implicitHeight, label.implicitWidth + size)
    implicitHeight: size + 9
    radius: height / 2
    color: Theme.tab

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.caption
        bold: true
    }
}
