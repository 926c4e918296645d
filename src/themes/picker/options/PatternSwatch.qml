// A sample of one of the patterns on a colour, or a sign for no pattern.
import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

Box {
    id: swatch

    property int pattern

    anchors.fill: parent
    radius: 10

    Picture {
        anchors.fill: parent
        source: swatch.pattern > 0 ? "PreviewThemes/Pattern/previewPattern_" + swatch.pattern : ""
        color: Theme.alpha(Theme.light, 0.6)
        fillMode: Picture.Cover
        radius: swatch.radius
    }
    Icon {
        anchors.centerIn: parent
        visible: swatch.pattern === 0
        name: "block"
        size: 28
    }
}
