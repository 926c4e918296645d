// The body of a dialog that hands something out: a Prize, then the details, below it or in landscape beside it.
import QtQuick
import QtQuick.Layouts
import Rendello.Engine
import Rendello.Widgets

GridLayout {
    default property alias details: column.data
    property alias prize: prizePlace.data

    Layout.fillWidth: true
    columns: Display.landscape ? 2 : 1
    rowSpacing: 12
    columnSpacing: Theme.margin

    ColumnLayout {
        id: prizePlace
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignCenter
        spacing: 0
    }
    ColumnLayout {
        id: column
        Layout.fillWidth: true
        spacing: 12
    }
}
