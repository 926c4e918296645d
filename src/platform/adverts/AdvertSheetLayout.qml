import QtQuick
import QtQuick.Layouts
import Rendello.Platform

AdvertSheet {
    id: advert

    Rectangle { anchors.fill: parent; color: SheetStyle.ink }
    // Hovering must not light up the game's buttons underneath.
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    SheetNotice { x: SheetStyle.margin; y: SheetStyle.margin; text: advert.Translate("SHEET_SIMULATED") }
    SheetText {
        anchors { right: parent.right; top: parent.top; margins: SheetStyle.margin }
        visible: advert.video
        text: advert.muted ? "volume_off" : "volume_up"
        color: SheetStyle.line
        font.family: "Material Icons"
        font.pixelSize: 24
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: 320
        spacing: 14

        SheetBox {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 96
            implicitHeight: 96
            radius: 48
            color: SheetStyle.accent

            SheetText {
                anchors.centerIn: parent
                text: advert.video ? Math.max(1, Math.ceil(advert.duration - advert.elapsed)) : "campaign"
                color: SheetStyle.paper
                font.family: advert.video ? "Inter" : "Material Icons"
                font.pixelSize: 52
                font.weight: advert.video ? Font.Bold : Font.Normal
            }
        }
        SheetText {
            Layout.fillWidth: true
            text: advert.Translate(advert.video ? "SHEET_VIDEO" : "SHEET_ADVERT")
            color: SheetStyle.paper
            font.pixelSize: 24
            font.weight: Font.Bold
            horizontalAlignment: Text.AlignHCenter
        }
        SheetText {
            Layout.fillWidth: true
            text: advert.Translate(advert.video ? "SHEET_VIDEO_MESSAGE" : "SHEET_ADVERT_MESSAGE")
            color: SheetStyle.line
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
        }
        SheetButton {
            id: btClose

            Layout.fillWidth: false
            Layout.preferredWidth: 200
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: SheetStyle.gap
            text: advert.Translate(advert.video ? "SHEET_SKIP" : "SHEET_CLOSE")
            onClicked: advert.Cancel()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width * advert.elapsed / advert.duration
        height: 6
        color: SheetStyle.notice
    }
}
