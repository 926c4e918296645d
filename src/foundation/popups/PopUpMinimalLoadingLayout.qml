import QtQuick
import Rendello
import Rendello.Widgets

PopUpMinimalLoading {
    motion.closedOffset: Qt.point(0, 0)

    Box {
        id: pill

        // Most waits end before a player would notice them, so the pill comes in only when a wait has lasted; a
        // reply that arrives at once never flashes it over the screen.
        readonly property int appearDelay: 1000

        anchors.centerIn: parent
        width: row.width + 2.5 * Theme.margin
        height: 56
        radius: height / 2
        color: Theme.topBar
        borderColor: Theme.alpha(Theme.tab, 0.7)
        borderWidth: 2
        elevation: 4
        opacity: 0

        SequentialAnimation on opacity {
            PauseAnimation { duration: pill.appearDelay }
            NumberAnimation { to: 1; duration: Theme.motion; easing.type: Easing.OutCubic }
        }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 12

            Spinner { id: image; anchors.verticalCenter: parent.verticalCenter; running: false; size: 28 }
            Label { id: msg; anchors.verticalCenter: parent.verticalCenter; bold: true }
        }
    }
}
