// A dialog that is wide enough for a PrizeBody. Its buttons' row closes up while they are all hidden, as while a score
// still counts up, and opens smoothly when they come, so that the panel never holds an empty band.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

DialogFrame {
    id: prizeFrame

    property alias actions: row.data
    // Whatever the dialog shows as it is filled takes its place at once; only a later change moves.
    property bool settled: false

    panelWidth: landscape ? 548 : 344
    buttons: Item {
        readonly property real rowHeight: 52

        Layout.fillWidth: true
        implicitHeight: row.visibleChildren.length > 0 ? rowHeight : 0
        clip: height < rowHeight

        Behavior on implicitHeight {
            enabled: prizeFrame.settled
            NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic }
        }

        RowLayout {
            id: row
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.rowHeight
            spacing: 12
        }
    }

    Timer {
        interval: Theme.motion
        running: true
        onTriggered: prizeFrame.settled = true
    }
}
