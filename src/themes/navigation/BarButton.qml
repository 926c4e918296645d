// A round button in a corner of the top bar.
import QtQuick
import Rendello.Widgets

IconButton {
    y: (Theme.barHeight - height) / 2
    color: Theme.mix(Theme.topBar, Theme.light, 0.14)
    lip: 0
    topInset: 3
    bottomInset: 3
    leftInset: 3
    rightInset: 3
}
