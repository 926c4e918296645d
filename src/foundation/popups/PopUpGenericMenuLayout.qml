import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpGenericMenu {
    property alias vegas: transContent.vegas

    Scrim { id: blackBackground }
    DialogFrame {
        id: transContent

        title: Title { id: title }
        buttons: [
            Button { id: btNo; Layout.fillWidth: true; Layout.preferredWidth: 1 },
            PrimaryButton { id: btYes; Layout.fillWidth: true; Layout.preferredWidth: 1 },
            PrimaryButton { id: btOk; Layout.fillWidth: true }
        ]

        Illustration { id: image; source: "Icons/app"; size: 96 }
        Paragraph {
            id: message
            Layout.topMargin: Theme.gap
            Layout.bottomMargin: Theme.gap
            centered: true
        }
    }
}
