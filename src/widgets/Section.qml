// A panel that stacks its children in a column and is as tall as they need.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Panel {
    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: Theme.margin

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: parent.padding
        spacing: Theme.gap
    }
}
