import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

PopUpMessageMenu {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: transContent
        title: Title { id: title }
        buttons: PrimaryButton { id: btOk; Layout.fillWidth: true; onClicked: popUp.PressBtOk() }
        onCloseClicked: popUp.Close()

        MessageEmblem { id: emblem; visible: !image.visible; size: 112 }
        Picture { id: image; Layout.fillWidth: true; Layout.preferredHeight: 140; visible: false }
        Paragraph { id: messageYesImage; centered: true }
        Paragraph { id: messageNoImage; centered: true }
    }
}
