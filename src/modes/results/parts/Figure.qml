// A number that is the point of its tile.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Label {
    Layout.fillWidth: true
    size: Theme.display
    bold: true
    centered: true
    fontSizeMode: Text.HorizontalFit
}
