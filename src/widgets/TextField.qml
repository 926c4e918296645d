// One line of typed text, with an optional glyph before it.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Rendello.Widgets

T.TextField {
    id: control

    property string glyph
    property alias faceColor: face.color

    Ground.paint: face.color
    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 48
    leftPadding: glyph ? 44 : 14
    rightPadding: 14
    verticalAlignment: TextInput.AlignVCenter
    color: Ground.ink
    font: hint.font
    selectByMouse: true
    selectionColor: Theme.alpha(Theme.button, 0.5)
    selectedTextColor: color
    opacity: enabled ? 1 : 0.5

    background: FieldFace {
        id: face
        focused: control.activeFocus

        Icon {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: control.glyph
            color: Ground.muted
        }
        Label {
            id: hint
            anchors.fill: parent
            leftPadding: control.leftPadding
            rightPadding: control.rightPadding
            visible: control.length === 0 && control.preeditText === ""
            text: control.placeholderText
            muted: true
        }
    }
}
