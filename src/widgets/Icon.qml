// A glyph of the Material Icons font, by its name.
import QtQuick
import Rendello.Widgets

Text {
    id: icon

    property alias name: icon.text
    property int size: 24

    color: Ground.ink
    font.family: "Material Icons"
    font.pixelSize: size
    font.hintingPreference: Font.PreferNoHinting
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
