// The home screen.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

StartMenu {
    id: menu

    referenceSize: landscape ? Qt.size(800, 400) : Qt.size(400, 800)

    component Shortcut: TileButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        color: "transparent"
        radius: 14
        padding: 3
        size: Theme.caption
    }

    // Beside the play button in landscape, under it in portrait; `side` is -1 for the left one and 1 for the right.
    component HomeTile: TileButton {
        property int side
        readonly property real reach: Display.landscape ? Math.min(250, (parent.width - width) / 2) : width / 2 + 6

        x: (parent.width - width) / 2 + side * reach
        y: parent.height - height
        width: Display.landscape ? parent.sideWidth : (parent.width - 52) / 2
        height: Display.landscape ? Math.min(parent.height - Theme.gap, 150) : Math.min(parent.height * 0.27, 116)
    }

    ScreenFrame {
        id: frame
        maxContentWidth: landscape ? 780 : 420
        accessory: CoinsBarLayout { id: coinsBar }

        RowLayout {
            id: player
            width: frame.landscape ? parent.width - shortcuts.width - 12 : parent.width
            height: 60
            spacing: Theme.gap

            ListRow {
                objectName: "btProfile"
                Layout.fillHeight: true
                implicitHeight: 0
                color: Theme.shade
                radius: height / 2
                leftPadding: 6
                verticalPadding: 0
                onClicked: menu.PressBtProfile()

                Avatar { id: userImage }
                ColumnLayout {
                    spacing: 0

                    Label { id: textDisplayName; Layout.fillWidth: true; bold: true }
                    RowLayout {
                        Flag { id: imgFlag; size: 20 }
                        Label { id: labelCountry; Layout.fillWidth: true; size: Theme.caption; muted: true }
                    }
                }
            }
            IconButton {
                objectName: "btOptions"
                size: 52
                picture: "Icons/settings"
                onClicked: menu.PressBtOptions()
            }
        }

        // The logo and the three large buttons: a column in portrait, a row around the logo in landscape.
        Item {
            id: stage

            readonly property real sideWidth: Math.min(168, width * 0.23)

            anchors { left: parent.left; right: parent.right; top: player.bottom; bottom: containerAutopromo.top }
            anchors.topMargin: frame.landscape ? 4 : Theme.gap
            anchors.bottomMargin: frame.landscape ? Theme.gap : Theme.margin

            Picture {
                anchors { top: parent.top; bottom: textPlay.top; horizontalCenter: parent.horizontalCenter }
                anchors.bottomMargin: frame.landscape ? 2 : Theme.gap
                width: frame.landscape ? textPlay.width : Math.min(parent.width, 340)
                source: height < 100 ? "LogoIntro/wordmark" : "LogoIntro/Logo-internazionale"

                Glow {
                    anchors.centerIn: parent
                    width: Math.min(parent.width * 1.4, parent.height * 2.2)
                    height: Math.min(width, parent.height * 1.5)
                    z: -1
                    rays: true
                    color: Theme.alpha(Theme.tab, 0.4)
                }
            }
            PrimaryButton {
                id: textPlay
                objectName: "btPlay"
                anchors.horizontalCenter: parent.horizontalCenter
                y: (frame.landscape ? parent.height : textThemes.y - 12) - height
                width: frame.landscape ? Math.min(300, parent.width - 2 * stage.sideWidth - 32) : parent.width - 40
                height: frame.landscape ? 64 : 72
                size: Theme.display
                glyph: "play_arrow"
                lip: 6
                elevation: 3
                onClicked: menu.PressBtGameSelectMenu()
            }
            HomeTile {
                id: textStore
                objectName: "btStore"
                side: -1
                picture: "Icons/store"
                onClicked: menu.PressBtStore()
            }
            HomeTile {
                id: textThemes
                objectName: "btThemes"
                side: 1
                picture: "Icons/themes"
                onClicked: menu.PressBtThemes()
            }
        }
        Item {
            id: containerAutopromo
            anchors.horizontalCenter: parent.horizontalCenter
            y: (frame.landscape ? parent.height : shortcuts.y - 12) - height
            width: frame.landscape ? textThemes.x + textThemes.width - textStore.x : parent.width
            height: children.length === 0 ? 0 : frame.landscape || frame.height < 700 ? 72 : 84
        }
        // The bar along the bottom that the shortcuts stand on, upright only: on its side they join the top row.
        Box {
            id: footer
            anchors.fill: shortcuts
            radius: shortcuts.radius
            color: Theme.topBar
        }
        Box {
            id: shortcuts
            anchors.right: parent.right
            y: frame.landscape ? 0 : parent.height - height
            width: frame.landscape ? Math.min(340, parent.width * 0.5) : parent.width
            height: frame.landscape ? player.height : 76
            radius: 20
            color: frame.landscape ? Theme.shade : "transparent"

            RowLayout {
                anchors.fill: parent
                anchors.margins: frame.landscape ? 0 : 4
                spacing: 0

                Shortcut { id: btLeaderboards; picture: "Icons/leaderboards"; onClicked: menu.PressBtLeaderboards() }
                Shortcut { id: btStats; picture: "Icons/statistics"; onClicked: menu.PressBtStats() }
                Shortcut {
                    id: btFriends
                    picture: "Icons/friends"
                    onClicked: menu.PressBtFriends()

                    Badge { id: notificationFriends; visible: false; anchors.rightMargin: 14; anchors.topMargin: 2 }
                }
                Shortcut {
                    id: btMessages
                    picture: "Icons/messages"
                    onClicked: menu.PressBtMessages()

                    Badge { id: notificationMessage; visible: false; anchors.rightMargin: 10 }
                }
            }
        }
    }
}
