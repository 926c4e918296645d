// The track that a few Tab buttons share in equal parts.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Box {
    default property alias tabs: row.data

    Layout.fillWidth: true
    implicitWidth: 240
    implicitHeight: row.implicitHeight
    color: Theme.topBar
    radius: 15

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: 0
    }
}
