// The title of a ScreenFrame or a DialogFrame: it fills the place that the frame gives it.
import QtQuick
import Rendello.Widgets

Label {
    anchors.fill: parent
    size: Theme.title
    bold: true
    centered: true
    fit: true
}
