// A sunken tile for one figure and its caption, which are its children.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Well {
    default property alias lines: column.data

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 68

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        spacing: 0
    }
}
