// The cards tab: a strip of fronts above a grid of backs.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

CardsListTheme {
    id: list

    component CardFace: OptionFace {
        property alias source: card.source

        radius: width * 0.12 + 1

        Box {
            anchors.fill: parent
            radius: width * 0.08
            color: Theme.shade
            elevation: 1
        }
        Picture {
            id: card
            anchors.fill: parent
            fillMode: Picture.Stretch
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        SectionLabel { id: labelFront }
        ScrollArea {
            id: stripFront
            horizontal: true

            Row {
                spacing: 4

                Repeater {
                    model: list.needed ? 8 : 0

                    ButtonStyleCardFront {
                        objectName: "front" + index
                        value: index
                        width: 61
                        height: 84

                        CardFace { source: "PreviewThemes/Cards/previewFront_" + index }
                    }
                }
            }
        }
        SectionLabel { id: labelRear; Layout.topMargin: 4 }
        OptionGrid {
            id: gridRear
            columns: Display.landscape ? 8 : 5
            aspect: 0.73
            model: list.needed ? 28 : 0
            delegate: ButtonStyleCardRear {
                objectName: "back" + index
                value: index

                CardFace { source: "LocalCards/Rear/back_" + index }
            }
        }
    }
}
