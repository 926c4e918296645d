// A value chosen by dragging a knob.
import QtQuick
import QtQuick.Templates as T
import Rendello.Widgets

T.Slider {
    id: control

    implicitWidth: 200
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Cursor.own: false
    opacity: enabled ? 1 : 0.5

    background: ProgressBar {
        y: (control.height - height) / 2
        height: 10
        value: control.position
    }
    handle: Box {
        x: control.visualPosition * (control.width - width)
        y: (control.height - height) / 2
        width: 28
        height: 28
        radius: 14
        color: Theme.light
        borderColor: Theme.button
        borderWidth: control.pressed || control.hovered ? 6 : 4
        elevation: 1
    }
}
