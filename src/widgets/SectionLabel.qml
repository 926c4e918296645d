// The small heading above a group of rows or options.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Label {
    Layout.fillWidth: true
    leftPadding: 4
    size: Theme.caption
    bold: true
    color: Ground.accent
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
}
