import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ViewGenericMessage {
    id: view
    anchors.fill: parent

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                anchors.centerIn: parent
                width: parent.width
                height: Math.min(parent.height, contentHeight)

                ColumnLayout {
                    spacing: Theme.gap

                    MessageEmblem { id: emblem; visible: !imageMsg.visible; size: Math.min(160, view.height * 0.35) }
                    Picture { id: imageMsg; Layout.fillWidth: true; Layout.preferredHeight: view.height * 0.4 }
                    Paragraph { id: textMsgImageYes; centered: true }
                    Paragraph { id: textMsgImageNo; centered: true }
                }
            }
        }
        PrimaryButton { id: buttonAction; Layout.fillWidth: true }
    }
}
