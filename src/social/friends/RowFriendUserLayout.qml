// A player in the friends list. Pressing the row shows their card.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

RowFriendUser {
    id: row

    height: 68

    ListRow {
        anchors.fill: parent
        onClicked: row.PressBtDetails()

        Avatar { id: imgAvatar; Flag { id: imgFlag } }
        ColumnLayout {
            spacing: 2

            Label { id: labelDisplayName; Layout.fillWidth: true; bold: true }
            OnlineMark { id: onlineMark }
        }
        // Takes the presses of the button while it is dimmed, so that they do not open the player's card instead.
        MouseArea {
            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            Button {
                id: button

                property bool challenges: false

                anchors.fill: parent
                implicitHeight: Theme.touch
                horizontalPadding: 12
                size: Theme.caption
                color: challenges ? Theme.info : Theme.positive
                glyph: challenges ? "bolt" : "person_add"
                onClicked: row.PressButton()
            }
        }
    }
}
