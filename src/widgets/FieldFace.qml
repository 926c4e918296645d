// The face that text fields and text areas share.
import QtQuick
import Rendello.Widgets

Box {
    property bool focused: false

    color: Theme.panel.hslLightness > 0.5 ? Theme.light : Qt.darker(Theme.panel, 1.5)
    radius: 12
    borderColor: focused ? Theme.button : Theme.alpha(Ground.ink, 0.25)
    borderWidth: focused ? 2.5 : 1
}
