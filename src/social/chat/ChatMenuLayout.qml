// The chat: the other player in the top strip, the bubbles, and the field to write in.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ChatMenu {
    id: menu

    otherNickname: "Marlow"
    otherId: "0"
    otherAvatar: "Avatar/newAvatar_08"
    textReceved: "Good game!"
    blocksInput: true

    ScreenFrame {
        maxContentWidth: 560
        accessory: Row {
            spacing: 12

            Avatar { id: otherPlayerAvatar; size: 36 }
            Label { id: otherPlayerNickname; height: 36; size: Theme.title; bold: true }
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            ScrollArea { id: content; emptyPicture: "Icons/messages"; Cells {} }
            RowLayout {
                spacing: Theme.gap

                IconButton { id: btReport; size: 48; glyph: "flag"; onClicked: menu.ClickOnReportBt() }
                TextField { id: inputText; maximumLength: 300; onAccepted: menu.SendMessage() }
                IconButton { id: btSend; size: 48; glyph: "send"; color: Theme.button; onClicked: menu.SendMessage() }
            }
        }
    }
}
