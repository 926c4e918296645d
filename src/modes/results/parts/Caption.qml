// The small words above or below a figure.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Label {
    Layout.fillWidth: true
    size: Theme.caption
    muted: true
    centered: true
    fit: true
}
