import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpGenericReportMenu {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        title: Title { id: title }
        closable: true
        onCloseClicked: popUp.ClosePopUp()
        buttons: PrimaryButton { id: btSend; Layout.fillWidth: true; glyph: "flag"; onClicked: popUp.ClickOnBt() }

        TextArea { id: inputField; Layout.fillWidth: true; Layout.preferredHeight: 128 }
    }
}
