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

        ScrollArea {
            ColumnLayout {
                spacing: Theme.gap

                MessageEmblem { id: emblem; visible: !imageMsg.visible; size: Math.min(120, view.height * 0.3) }
                Picture { id: imageMsg; Layout.fillWidth: true; Layout.preferredHeight: view.height * 0.4 }
                Paragraph { id: textMsgImageYes; centered: true }
                Paragraph { id: textMsgImageNo; centered: true }
            }
        }
        PrimaryButton { id: buttonAction; Layout.fillWidth: true }
    }
}
