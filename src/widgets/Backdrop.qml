// The ground of every menu: the style's gradient with the player's pattern over it. Without a pattern only the start-up
// screens, which come before any choice, keep a few faint suits.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Rectangle {
    id: backdrop

    property string pattern: Theme.pattern
    property bool isIntro: false

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backdropTop }
        GradientStop { position: 1; color: Theme.backdropBottom }
    }

    InputBlocker {}

    Picture {
        objectName: "pattern"
        anchors.fill: parent
        visible: backdrop.pattern !== "" || backdrop.isIntro
        source: backdrop.pattern || "Interface/suits"
        color: Theme.patternTint
        fillMode: Picture.Tile
        tileSize: backdrop.pattern ? 224 : 160
    }
}
