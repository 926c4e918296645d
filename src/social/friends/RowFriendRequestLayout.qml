// A friend request, or the news of an accepted one. Pressing the row shows the player's card.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

RowFriendRequest {
    id: row

    height: 68

    ListRow {
        anchors.fill: parent
        onClicked: row.PressBtDetails()

        Avatar { id: imgAvatar; Flag { id: imgFlag } }
        ColumnLayout {
            spacing: 2

            Label { id: labelDisplayName; Layout.fillWidth: true; bold: true }
            Label { id: textMessage; Layout.fillWidth: true; size: Theme.caption; muted: true; fit: true }
        }
        AnswerButtons { id: answers; onAccepted: row.PressBtAccept(); onDenied: row.PressBtDenied() }
        Icon { visible: !answers.visible; name: "how_to_reg"; color: Theme.readable(Theme.positive, Ground.color) }
    }
}
