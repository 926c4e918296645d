// Several lines of typed text, which scroll when they outgrow the field.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Rendello.Widgets

FieldFace {
    id: field

    property alias text: editor.text
    property alias placeholderText: editor.placeholderText
    property int maximumLength: 32767

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 128
    focused: editor.activeFocus
    opacity: enabled ? 1 : 0.5
    onActiveFocusChanged: if (activeFocus) editor.forceActiveFocus()

    Label {
        id: hint
        x: 14
        y: 14
        width: parent.width - 2 * x
        visible: editor.length === 0 && editor.preeditText === ""
        text: editor.placeholderText
        muted: true
        wrap: true
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: 4
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        T.TextArea.flickable: T.TextArea {
            id: editor
            implicitHeight: contentHeight + topPadding + bottomPadding
            padding: 10
            color: Ground.ink
            font: hint.font
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            selectionColor: Theme.alpha(Theme.button, 0.5)
            selectedTextColor: color
            onLengthChanged: if (length > field.maximumLength) remove(field.maximumLength, length)
        }
    }
}
