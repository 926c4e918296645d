// A quiet, underlined action: a link, or the way to decline an offer.
import QtQuick
import Rendello.Widgets

Pressable {
    id: control

    property int size: Theme.body

    color: "transparent"
    radius: Theme.gap
    horizontalPadding: Theme.gap

    contentItem: Label {
        text: control.text
        size: control.size
        color: Ground.accent
        centered: true
        fit: true
        font.underline: true
    }
}
