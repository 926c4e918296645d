// A dialog that is wide enough for a PrizeBody. Its buttons' row keeps its height while they are hidden.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

DialogFrame {
    property alias actions: row.data

    panelWidth: landscape ? 548 : 344
    buttons: Item {
        Layout.fillWidth: true
        implicitHeight: 52

        RowLayout {
            id: row
            anchors.fill: parent
            spacing: 12
        }
    }
}
