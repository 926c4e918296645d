// A running match. Pressing the row shows the opponent's card.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

MatchRunningRow {
    id: row

    height: 72

    ListRow {
        anchors.fill: parent
        onClicked: row.PressBtDetails()

        Avatar { id: imgAvatar; Flag { id: imgFlag } }
        ColumnLayout {
            spacing: 0

            Label { id: labelDisplayName; Layout.fillWidth: true; bold: true }
            Label {
                id: textAccept
                Layout.fillWidth: true
                size: Theme.caption
                bold: true
                fit: true
                color: Theme.readable(Theme.info, Ground.color)
            }
            OnlineMark { id: onlineMark }
        }
        PrimaryButton { id: btPlay; implicitHeight: Theme.touch; glyph: "play_arrow"; onClicked: row.PressBtPlay() }
        AnswerButtons { id: answers; onAccepted: row.PressBtAccept(); onDenied: row.PressBtDenied() }
        Well {
            id: message
            implicitWidth: 124
            implicitHeight: Theme.touch

            Icon { x: 6; anchors.verticalCenter: parent.verticalCenter; name: "hourglass_top"; size: 18; color: Ground.muted }
            Label {
                id: textmessage
                anchors.fill: parent
                anchors.margins: 4
                anchors.leftMargin: 28
                size: Theme.caption
                wrap: true
                fit: true
            }
        }
    }
}
