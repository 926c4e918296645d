// A little table with two cards on it, in the theme that the player is putting together.
import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

Box {
    id: table

    readonly property real cardHeight: Math.min(height * 0.72, width * 0.52)

    component CardShadow: Box {
        anchors.fill: parent
        radius: width * 0.08
        color: Theme.shade
        elevation: 3
    }

    radius: 22
    elevation: 3
    color: Theme.tab
    endColor: Theme.backdropTop

    UpdateGradientUI {
        color1: ZR.ELEMENT_STYLE_UI.TAB_COLOR
        color2: ZR.ELEMENT_STYLE_UI.CIRCLE_GRAPH_COLOR_1
    }
    Item {
        anchors.fill: parent
        anchors.margins: 4

        PreviewBackground {
            anchors.fill: parent

            Picture { id: imageBackground; anchors.fill: parent; fillMode: Picture.Cover; radius: 18 }
        }
        PreviewPattern {
            anchors.fill: parent

            Picture { id: imagePattern; anchors.fill: parent; fillMode: Picture.Tile; tileSize: 90; radius: 18 }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: table.cardHeight * 0.12

        PreviewRearCard {
            width: height * 0.7
            height: table.cardHeight

            CardShadow {}
            Picture { id: back; anchors.fill: parent }
        }
        PreviewFrontCard {
            width: height * 0.7
            height: table.cardHeight

            CardShadow {}
            Picture { id: front; anchors.fill: parent }
        }
    }
}
