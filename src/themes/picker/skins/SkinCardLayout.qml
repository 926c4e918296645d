// A skin's picture, which bounces into its frame when the screen tells it to, with its name and its button.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

SkinCard {
    id: card

    property int number
    property real pictureSize
    readonly property bool upright: Display.landscape

    signal chosen

    objectName: "skin" + number
    Layout.fillWidth: true
    Layout.fillHeight: true

    Item {
        id: options
        visible: false

        ButtonStyleUI { id: style }
        ButtonStylePatternUI { id: menuPattern }
        ButtonStyleCardRear { id: cardRear }
        ButtonStyleCardFront { id: cardFront }
        ButtonStyleTableAnim { id: tableAnim }
        // The colour comes first: a pattern is refused while a scene is staged.
        ButtonStyleTableColor { id: tableColor }
        ButtonStyleTablePattern { id: tablePattern }
    }
    Panel {
        anchors.fill: parent
        radius: 22

        GridLayout {
            anchors.fill: parent
            anchors.margins: 10
            columns: card.upright ? 1 : 2
            columnSpacing: 14
            rowSpacing: 4

            Well {
                id: frame
                Layout.fillHeight: true
                Layout.fillWidth: card.upright
                Layout.preferredWidth: Math.min(card.pictureSize, card.height - 20)
                radius: 14
                clip: true

                Picture {
                    id: imgSkin
                    y: Math.max(200, frame.height)
                    width: frame.width
                    height: frame.height
                    fillMode: Picture.Cover
                    radius: frame.radius

                    NumberAnimation on y {
                        running: card.rising
                        to: 0
                        duration: card.upright ? 1000 : 1000 / 1.2
                        easing.type: Easing.OutBounce
                    }
                }
            }
            ColumnLayout {
                Layout.fillHeight: false
                spacing: card.upright ? 4 : 12

                Label { id: labelSkin; Layout.fillWidth: true; size: Theme.title; bold: true; centered: true; fit: true }
                PrimaryButton { id: btChoose; Layout.fillWidth: true; onClicked: card.chosen() }
            }
        }
    }
}
