import QtQuick
import Rendello
import Rendello.Widgets

PopUpMinimalLoading {
    motion.closedOffset: Qt.point(0, 0)

    Box {
        anchors.centerIn: parent
        width: row.width + 2.5 * Theme.margin
        height: 56
        radius: height / 2
        color: Theme.topBar
        borderColor: Theme.alpha(Theme.tab, 0.7)
        borderWidth: 2
        elevation: 4

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 12

            Spinner { id: image; anchors.verticalCenter: parent.verticalCenter; running: false; size: 28 }
            Label { id: msg; anchors.verticalCenter: parent.verticalCenter; bold: true }
        }
    }
}
