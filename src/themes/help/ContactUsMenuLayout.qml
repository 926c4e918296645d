// The form for writing to the game's support.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ContactUsMenu {
    id: menu

    component Words: Label {
        height: 26
        size: Theme.caption
    }
    component Link: LinkButton {
        height: 26
        implicitWidth: Math.ceil(implicitContentWidth)
        horizontalPadding: 0
        size: Theme.caption
    }

    ScreenFrame {
        id: frame
        title: Title { id: labelTitle }

        Panel {
            anchors.fill: parent

            GridLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                flow: GridLayout.TopToBottom
                rows: frame.landscape ? 2 : 4
                columnSpacing: Theme.margin
                rowSpacing: 12

                ColumnLayout {
                    Layout.preferredWidth: 3
                    Layout.fillHeight: false

                    Illustration { source: "Icons/messages"; size: 88; visible: !frame.landscape }
                    TextField { id: ifMail; glyph: "mail"; maximumLength: 254; inputMethodHints: Qt.ImhEmailCharactersOnly }
                    Paragraph { id: labelMail; size: Theme.caption; muted: true; leftPadding: 4 }
                }
                TextArea { id: ifMessage; Layout.fillHeight: true; Layout.preferredWidth: 3; maximumLength: 4000 }
                ColumnLayout {
                    Layout.preferredWidth: 2
                    Layout.fillHeight: frame.landscape
                    Layout.rowSpan: 2
                    spacing: 12

                    Picture { Layout.fillWidth: true; Layout.fillHeight: true; source: "Icons/messages"; visible: frame.landscape }
                    RowLayout {
                        CheckBox { id: toggle }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 4

                            Words { id: text1 }
                            Link { id: textTerms; onClicked: menu.PressBtTerms() }
                            Words { id: text2 }
                            Link { id: textPrivacy; onClicked: menu.PressBtPrivacy() }
                        }
                    }
                    PrimaryButton { id: btSend; Layout.fillWidth: true; glyph: "send"; onClicked: menu.PressBtSend() }
                }
            }
        }
    }
}
