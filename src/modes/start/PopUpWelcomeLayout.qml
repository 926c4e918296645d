import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

PopUpWelcome {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: frame
        title: Title { id: title }

        Illustration { visible: !frame.landscape; source: "Icons/gift"; size: 96 }
        Paragraph { id: message; centered: true }
        Item {
            id: table

            // The card that was picked, once it has begun to turn.
            readonly property GiftCard chosen: [card1, card2, card3].find(card => card.pickedProgress > 0) || null
            readonly property real shine: chosen ? Math.min(1, 2 * chosen.pickedProgress) : 0

            Layout.alignment: Qt.AlignCenter
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            implicitWidth: cards.implicitWidth
            implicitHeight: cards.implicitHeight

            // Both glows play from the start and only show behind the picked card: a soft pool that breathes, and
            // rays that turn slowly.
            component Bagliore: ClipPlayer {
                property alias duration: clip.duration
                readonly property real phase: clip.progress

                width: card1.height * 1.9
                height: width
                x: table.chosen ? table.chosen.x + (table.chosen.width - width) / 2 : (table.width - width) / 2
                y: (table.height - height) / 2
                opacity: table.shine

                Clip { id: clip; name: "bagliore"; loops: true }
            }
            Bagliore {
                id: baglioreDown
                duration: 1.6

                Glow {
                    anchors.centerIn: parent
                    width: parent.width * (0.86 + 0.14 * Math.sin(2 * Math.PI * baglioreDown.phase))
                    height: width
                    color: Theme.gold
                }
            }
            Bagliore {
                id: baglioreUp
                duration: 8

                Glow {
                    anchors.fill: parent
                    rays: true
                    rotation: 360 * baglioreUp.phase
                    color: Theme.alpha(Theme.gold, 0.8)
                }
            }
            Row {
                id: cards
                spacing: 14

                GiftCard { id: card1; onClicked: popUp.PressButton(1) }
                GiftCard { id: card2; onClicked: popUp.PressButton(2) }
                GiftCard { id: card3; onClicked: popUp.PressButton(3) }
            }
        }
        RowLayout {
            Label { id: textWinCoins; Layout.fillWidth: true; Layout.preferredHeight: 40; bold: true; wrap: true; fit: true }
            Purse { id: textPiggy }
        }
    }
}
