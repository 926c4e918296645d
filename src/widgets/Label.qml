// One line of plain text, elided when too long, in the colour that reads on what lies behind it.
import QtQuick
import Rendello.Widgets

Text {
    property int size: Theme.body
    property bool bold: false
    property bool muted: false
    property bool centered: false
    property bool wrap: false
    // Shrinks the text to fit before eliding it.
    property bool fit: false
    property bool markup: false

    color: muted ? Ground.muted : Ground.ink
    linkColor: markup ? Ground.accent : color
    font.family: "Inter"
    font.pixelSize: size
    font.weight: !bold ? Font.Medium : size > Theme.body ? Font.ExtraBold : Font.Bold
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: fit ? Text.Fit : Text.FixedSize
    minimumPixelSize: Math.max(10, size * 0.6)
    textFormat: markup ? Text.StyledText : Text.PlainText
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: wrap && !fit ? Text.ElideNone : Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
