// The looks that the three consent dialogs share: the logo, and beside or under it the dialog itself.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

Backdrop {
    id: frame

    required property ConsentDialog dialog
    property alias titleText: title.text
    property alias messageText: message.text
    property alias termsText: btTerms.text
    property alias privacyText: btPrivacy.text
    property alias acceptText: btAccept.text
    property alias denyText: btDeny.text

    signal denied

    isIntro: true

    GridLayout {
        anchors.centerIn: parent
        columns: frame.dialog.landscape ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Picture {
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: frame.dialog.landscape ? frame.width - box.panelWidth - 60 : 0.36 * frame.height
            Layout.preferredHeight: Layout.preferredWidth / 1.6
            source: "LogoIntro/Logo-internazionale"

            Glow { z: -1; anchors.centerIn: parent; width: 1.5 * parent.width; height: width; opacity: 0.45 }
        }
        Item {
            implicitWidth: box.panelWidth + 2 * Theme.margin
            implicitHeight: frame.dialog.landscape ? frame.height : 430

            DialogFrame {
                id: box

                panelWidth: frame.width > 700 ? 420 : 344
                spacing: 4
                title: Title { id: title }
                buttons: [
                    Button {
                        id: btDeny
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        visible: text !== ""
                        onClicked: frame.denied()
                    },
                    PrimaryButton {
                        id: btAccept
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: frame.dialog.PressBtAccept()
                    }
                ]

                Paragraph { id: message; Layout.topMargin: Theme.gap; centered: true }
                RowLayout {
                    spacing: 0

                    LinkButton {
                        id: btTerms
                        Layout.fillWidth: true
                        size: Theme.caption
                        onClicked: frame.dialog.PressBtTerms()
                    }
                    LinkButton {
                        id: btPrivacy
                        Layout.fillWidth: true
                        size: Theme.caption
                        onClicked: frame.dialog.PressBtPrivacy()
                    }
                }
            }
        }
    }
}
