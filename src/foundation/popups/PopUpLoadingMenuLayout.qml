import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpLoadingMenu {
    Scrim { id: blackBackground }
    DialogFrame {
        panelWidth: 260

        Spinner { id: image; Layout.topMargin: Theme.gap; running: false; size: 56 }
        Paragraph { id: msg; centered: true; bold: true }
        Button { id: button; Layout.fillWidth: true; visible: false }
    }
}
