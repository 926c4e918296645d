// The ground of every menu: the style's gradient, with the player's pattern or a few faint suits over it.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Rectangle {
    id: backdrop

    property string pattern: Theme.pattern

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backdropTop }
        GradientStop { position: 1; color: Theme.backdropBottom }
    }

    InputBlocker {}

    Picture {
        anchors.fill: parent
        source: backdrop.pattern || "Interface/suits"
        color: backdrop.pattern ? Theme.patternTint : Theme.alpha(Theme.topBar, 0.2)
        fillMode: Picture.Tile
        tileSize: backdrop.pattern ? 224 : 160
    }
}
