// A sheet's one-line text field.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Rendello.Platform

T.TextField {
    id: field

    Layout.fillWidth: true
    implicitHeight: SheetStyle.touch
    leftPadding: 12
    rightPadding: 12
    verticalAlignment: TextInput.AlignVCenter
    color: SheetStyle.ink
    selectionColor: SheetStyle.accent
    selectedTextColor: SheetStyle.paper
    selectByMouse: true
    font.family: "Inter"
    font.pixelSize: 15

    background: SheetBox {
        borderColor: field.activeFocus ? SheetStyle.accent : SheetStyle.line
    }

    SheetText {
        anchors.fill: parent
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        visible: field.length === 0
        text: field.placeholderText
        color: SheetStyle.muted
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
