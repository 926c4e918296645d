import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

RowMessage {
    id: row
    implicitHeight: 54

    ListRow {
        id: button
        anchors.fill: parent
        color: checked ? Theme.tab : Theme.topBar
        verticalPadding: 0
        onClicked: row.PressBt()

        MessageEmblem { id: emblem; size: 36 }
        Label { id: title; Layout.fillWidth: true; bold: circle.visible || button.checked }
        Box {
            id: circle
            implicitWidth: 14
            implicitHeight: 14
            radius: 7
            color: Theme.danger
            borderColor: Theme.light
            borderWidth: 1.5
        }
    }
}
