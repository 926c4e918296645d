// Anything that can be pressed: a face with hover, pressed and disabled looks, and whatever is put on it.
import QtQuick
import QtQuick.Templates as T
import Rendello.Widgets

T.AbstractButton {
    id: control

    property color color: Theme.panel
    property real radius: Theme.radius
    property real elevation: color.a < 1 ? 0 : 2
    property real lip: 0
    property bool glossy: false
    property color borderColor: Ground.line
    property real borderWidth: 0

    Ground.paint: color
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.NoFocus
    hoverEnabled: true
    Cursor.own: false
    opacity: enabled ? 1 : 0.5
    scale: down ? 1 - 6 / Math.max(width, 80) : 1

    background: Box {
        readonly property color face: {
            if (!control.enabled || !(control.down || control.hovered))
                return control.color
            if (control.color.a < 1)
                return Qt.tint(control.color, Theme.alpha(control.Ground.ink, control.down ? 0.16 : 0.08))
            if (control.down)
                return Qt.darker(control.color, 1.1)
            return control.color.hslLightness > 0.9 ? Theme.mix(control.color, Theme.tab, 0.25)
                                                    : Theme.mix(control.color, Theme.light, 0.1)
        }

        // The gloss leans away from the ink, so that it never costs contrast.
        color: control.glossy && !control.Ground.dark ? Theme.mix(face, Theme.light, 0.35) : face
        endColor: control.glossy && control.Ground.dark ? Qt.darker(face, 1.18) : face
        radius: control.radius
        lip: control.lip
        elevation: control.enabled && !control.down ? control.elevation : 0
        borderColor: control.borderColor
        borderWidth: control.borderWidth
    }

    Behavior on scale {
        NumberAnimation { duration: 80 }
    }
}
