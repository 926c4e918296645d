import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpSubscription {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: frame

        panelWidth: landscape ? 620 : 344
        spacing: 4
        title: Title { id: title }
        buttons: [
            Button { id: btCancel; Layout.fillWidth: true; Layout.preferredWidth: 1; onClicked: popUp.PressBtCancel() },
            PrimaryButton { id: btOk; Layout.fillWidth: true; Layout.preferredWidth: 1; onClicked: popUp.PressBtOk() }
        ]

        Illustration { visible: !frame.landscape; Layout.bottomMargin: Theme.gap; source: "Icons/no_ads"; size: 72 }
        Paragraph { id: message; size: frame.landscape ? Theme.caption : Theme.body }
        RowLayout {
            LinkButton { id: btTerms; Layout.fillWidth: true; size: Theme.caption; onClicked: popUp.PressBtTerms() }
            LinkButton { id: btPrivacy; Layout.fillWidth: true; size: Theme.caption; onClicked: popUp.PressBtPrivacy() }
        }
    }
}
