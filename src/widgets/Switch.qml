// An on-off switch.
import QtQuick
import QtQuick.Templates as T
import Rendello.Widgets

T.Switch {
    id: control

    // For a choice between two things, neither of which is "off".
    property bool neutral: false
    property color color: checked || neutral ? Theme.button : Theme.alpha(Ground.ink, 0.28)

    implicitWidth: 54
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Cursor.own: false
    opacity: enabled ? 1 : 0.5

    indicator: Box {
        y: (control.height - height) / 2
        width: 54
        height: 30
        radius: 15
        color: control.color

        Box {
            x: 3 + control.visualPosition * (parent.width - width - 6)
            y: 3
            width: 24
            height: 24
            radius: 12
            color: Theme.light
            elevation: 1
            scale: control.down ? 0.92 : control.hovered ? 1.08 : 1

            Icon {
                anchors.centerIn: parent
                visible: control.checked && !control.neutral
                name: "check"
                size: 16
            }
            Behavior on x {
                enabled: control.visible
                NumberAnimation { duration: Theme.motion / 2; easing.type: Easing.OutCubic }
            }
        }
    }
}
