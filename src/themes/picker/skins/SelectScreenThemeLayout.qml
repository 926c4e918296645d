// The first-run choice of a skin.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

SelectScreenTheme {
    id: screen

    z: Layer.Loading
    blocksInput: true

    Backdrop {}
    Label {
        id: topText
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        height: cards.y
        size: Theme.display
        bold: true
        centered: true
        fit: true
    }
    GridLayout {
        id: cards

        property real topBand
        property real bottomBand
        property real wantedHeight
        property real pictureSize
        property real firstPictureSize

        anchors.horizontalCenter: parent.horizontalCenter
        y: screen.height - bottomBand - height
        width: Math.min(screen.width - 2 * Theme.margin, screen.landscape ? 690 : 400)
        height: Math.min(wantedHeight, screen.height - topBand - bottomBand)
        columns: screen.landscape ? 3 : 1
        columnSpacing: 12
        rowSpacing: 12

        Repeater {
            model: 3

            SkinCardLayout {
                number: index + 1
                pictureSize: number === 1 ? cards.firstPictureSize : cards.pictureSize
                onChosen: screen.PressButtonApply(number)
            }
        }
    }
    Label {
        id: bottomText
        anchors { left: parent.left; right: parent.right; top: cards.bottom; bottom: parent.bottom; margins: Theme.gap }
        centered: true
        wrap: true
    }
}
