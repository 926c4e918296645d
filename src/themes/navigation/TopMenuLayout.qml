// The two buttons at the top of every screen. The strip under them belongs to the screen.
import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

TopMenu {
    id: bar

    z: Layer.TopBar

    // A shade along the upper edge.
    Box {
        id: goImgRow
        width: parent.width
        height: 6
        color: Theme.alpha(Theme.shade, 0.12)
        endColor: "transparent"
    }
    Box {
        id: goBackgroundVegas
        x: -borderWidth
        y: -height + borderWidth
        width: parent.width + 2 * borderWidth
        height: 3 * borderWidth
        visible: false
        borderWidth: 9
        borderColor: Theme.vegasRed
        bulbColor: Theme.gold
    }
    BarButton {
        id: backButton
        x: 4
        glyph: "arrow_back"
        onClicked: bar.PressBtBack()
    }
    BarButton {
        id: menuButton
        x: parent.width - width - 4
        glyph: "menu"
        onClicked: bar.PressBtMenu()
    }
}
