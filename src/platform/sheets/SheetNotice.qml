// The pill that says that what the player sees is simulated.
import QtQuick
import Rendello.Platform

SheetBox {
    property alias text: label.text

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 24
    radius: 12
    color: SheetStyle.notice

    SheetText { id: label; anchors.centerIn: parent; color: SheetStyle.noticeInk; font.pixelSize: 12; font.weight: Font.DemiBold }
}
