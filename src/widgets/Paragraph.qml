// Running text that wraps to the width of its layout.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Label {
    Layout.fillWidth: true
    wrap: true
    lineHeight: 1.1
    font.weight: bold ? Font.Bold : Font.Normal
}
