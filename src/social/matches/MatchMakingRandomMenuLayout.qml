// The player faces an empty place, around which other players circle until one of them takes it.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

MatchMakingRandomMenu {
    id: menu

    // A player's place; `side` is -1 for the player's own and 1 for the opponent's.
    component Place: Item {
        property int side

        x: (parent.width - width) / 2 + (menu.landscape ? side * Math.min(190, parent.width * 0.29) : 0)
        y: (parent.height - height) / 2 + (menu.landscape ? -8 : side < 0 ? -parent.height * 0.33 : parent.height * 0.29)
        width: Math.min(128, parent.height * (menu.landscape ? 0.45 : 0.22))
        height: width
    }
    component Name: Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 12
        width: 240
        size: Theme.title
        bold: true
        centered: true
        fit: true
    }

    blocksInput: true

    ClipPlayer { id: carouselAvatar; Clip { id: spin; name: "spin"; duration: 9; loops: true } }
    ClipPlayer { id: animatorAvatarAlpha; Clip { id: reveal; name: "playAnim"; duration: 0.4 } }
    ClipPlayer { id: animatorVS; Clip { id: clash; name: "playAnim"; duration: 0.6 } }

    ScreenFrame {
        id: frame
        title: Title { id: title }

        Item {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: status.top }

            Glow {
                anchors.centerIn: versus
                width: 340
                height: width
                rays: true
                opacity: clash.progress
                rotation: 180 * spin.progress
            }
            Place {
                side: -1

                Avatar { id: imgUser; size: parent.width; Flag { id: imgFlagUser } }
                Name { id: labelUser }
            }
            VersusMark {
                id: versus
                anchors.centerIn: parent
                anchors.verticalCenterOffset: frame.landscape ? -8 : -parent.height * 0.03
                size: 72
                scale: 0.7 + 0.3 * clash.progress + 0.6 * Math.sin(Math.PI * clash.progress)
            }
            Place {
                id: opponentPlace
                side: 1

                Repeater {
                    model: ["03", "08", "15", "19", "24", "29", "35", "41"]

                    Avatar {
                        required property string modelData
                        required property int index
                        readonly property real angle: 2 * Math.PI * (spin.progress + index / 8)
                        readonly property real reach: opponentPlace.width * 0.72 * (1 - reveal.progress)

                        x: (opponentPlace.width - width) / 2 + reach * Math.cos(angle)
                        y: (opponentPlace.height - height) / 2 + reach * Math.sin(angle)
                        size: opponentPlace.width * 0.3
                        source: "Avatar/newAvatar_" + modelData
                        visible: reveal.progress < 1
                    }
                }
                Box {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.topBar
                    borderColor: Theme.tab
                    borderWidth: 3

                    Label {
                        anchors.centerIn: parent
                        text: "?"
                        size: 2 * Theme.display
                        bold: true
                        scale: 1 + 0.1 * Math.sin(12 * Math.PI * spin.progress)
                    }
                }
                // Shown from code as soon as there is a picture to show: the opponent's, or the placeholder of a failed search.
                Avatar {
                    id: imgOpponent
                    size: parent.width
                    visible: false

                    NumberAnimation on opacity {
                        running: imgOpponent.visible
                        from: 0
                        to: 1
                        duration: Theme.motion
                        easing.type: Easing.OutCubic
                    }
                    Flag { id: imgFlagOpponent; visible: false }
                }
                Name { id: labelOpponent }
            }
        }
        Well {
            id: status
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 560)
            height: frame.landscape ? 64 : 80

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: 12
                spacing: 12

                Paragraph { id: textInfo; bold: true; centered: !closeButton.visible }
                PrimaryButton { id: closeButton; visible: false; onClicked: menu.Close() }
            }
        }
    }
}
