// A round button in a corner of the top bar.
import QtQuick
import Rendello.Widgets

IconButton {
    y: (Theme.barHeight - height) / 2
    color: Theme.alpha(Theme.light, 0.16)
    topInset: 3
    bottomInset: 3
    leftInset: 3
    rightInset: 3
    glyphColor: Theme.light
}
