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
        Button {
            id: button

            property bool challenges: false

            implicitHeight: Theme.touch
            horizontalPadding: 12
            size: Theme.caption
            color: challenges ? Theme.info : Theme.positive
            glyph: challenges ? "bolt" : "person_add"
            onClicked: row.PressButton()
        }
    }
}
