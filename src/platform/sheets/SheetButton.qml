// A sheet's button: filled when it is the primary action.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Rendello.Platform

T.Button {
    id: button

    property bool primary: false
    property color accent: SheetStyle.accent

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: SheetStyle.touch
    padding: SheetStyle.gap
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4

    background: SheetBox {
        color: Qt.darker(button.primary ? button.accent : SheetStyle.well, button.down ? 1.25 : button.hovered ? 1.1 : 1)
        borderColor: button.visualFocus ? SheetStyle.muted : "transparent"
    }
    contentItem: SheetText {
        text: button.text
        color: button.primary ? SheetStyle.paper : SheetStyle.ink
        font.pixelSize: 15
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
