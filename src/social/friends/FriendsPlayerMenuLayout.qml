// The tabs, the search and the invitation above the list, or beside it in landscape.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

FriendsPlayerMenu {
    id: menu

    HandleShare { id: share }
    ScreenFrame {
        id: frame
        title: Title { id: title }

        ColumnLayout {
            id: controls
            width: frame.landscape ? Math.min(310, parent.width * 0.42) : parent.width
            height: frame.landscape ? parent.height : implicitHeight
            spacing: Theme.gap

            Tabs {
                Tab { id: btFriends; glyph: frame.landscape ? "" : "group"; onClicked: menu.PressBtFriends() }
                Tab {
                    id: btRequests
                    glyph: frame.landscape ? "" : "person_add"
                    onClicked: menu.PressBtRequest()

                    Badge { id: notif; visible: false }
                }
            }
            RowLayout {
                id: search
                spacing: Theme.gap

                TextField {
                    id: ifSearch
                    faceColor: Qt.darker(Theme.topBar, 1.5)
                    color: Theme.light
                    maximumLength: 24
                    onAccepted: menu.PressBtSearch()
                }
                IconButton {
                    id: btSearch

                    property bool clears: false

                    size: 48
                    glyph: clears ? "close" : "search"
                    onClicked: menu.PressBtSearch()
                }
            }
            Pressable {
                id: btShare
                Layout.fillWidth: true
                Layout.fillHeight: frame.landscape
                implicitHeight: 68
                color: Theme.button
                glossy: true
                lip: 4
                padding: 12
                topPadding: 6
                bottomPadding: topPadding + lip
                onClicked: share.ClickOnShareBt()

                contentItem: Item {
                    Glow {
                        anchors.centerIn: emblem
                        width: Math.min(parent.width, 2 * emblem.y + emblem.height + 12)
                        height: width
                        visible: frame.landscape
                        rays: true
                        color: Theme.alpha(Theme.light, 0.7)
                    }
                    Row {
                        id: emblem

                        readonly property real size: frame.landscape ? Math.min(112, parent.height * 0.5) : 44

                        x: frame.landscape ? (parent.width - width) / 2 : 0
                        y: (parent.height - height - (frame.landscape ? shareText.height : 0)) / 2
                        spacing: -size / 5

                        Avatar { id: playerAvatarOnShareBt; size: emblem.size }
                        Illustration { source: "Icons/gift"; size: emblem.size }
                    }
                    Label {
                        id: shareText
                        x: frame.landscape ? 0 : emblem.width + Theme.gap
                        y: frame.landscape ? emblem.y + emblem.height + 4 : 0
                        width: parent.width - x - (frame.landscape ? 0 : 32)
                        height: frame.landscape ? 56 : parent.height
                        bold: true
                        centered: frame.landscape
                        wrap: true
                        fit: true
                    }
                    Icon { anchors.right: parent.right; y: frame.landscape ? 4 : (parent.height - height) / 2; name: "share" }
                }
            }
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: frame.landscape ? controls.width + 12 : 0
            anchors.topMargin: frame.landscape ? -4 : controls.height + Theme.gap

            ScrollArea { id: userList; emptyPicture: "Icons/friends"; Cells {} }
            ScrollArea { id: requestList; emptyPicture: "Icons/messages"; Cells {} }
        }
    }
}
