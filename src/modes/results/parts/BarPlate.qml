// The dark ground that sets a coins bar, its one child, off from a dialog's panel.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Box {
    default property alias bar: row.data

    Layout.fillWidth: true
    implicitHeight: Theme.touch + 4
    radius: height / 2
    color: Theme.topBar

    Row { id: row; anchors.centerIn: parent }
}
