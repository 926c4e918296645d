// For developers only, and so in English only.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUp {
    id: tools

    component Field: TextField { Layout.preferredWidth: 1; implicitHeight: Theme.touch; leftPadding: 8; rightPadding: 4 }
    component Action: Button { Layout.fillWidth: true }

    Scrim {}
    StartSeqsMenu {
        id: startMenu
        anchors.fill: parent

        DialogFrame {
            title: Title { text: "Developer tools" }
            closable: true
            onCloseClicked: tools.ClosePopUp()

            Action { id: btInit; text: "Create deals"; onClicked: startMenu.PressInitButton() }
            Action { id: btUpdate; text: "Review deals"; onClicked: startMenu.PressUpdateButton() }
            Action { id: btAddFacebook; text: "Link a social login"; onClicked: socialLink.AddFacebook() }
            Paragraph {
                text: "In the main menu, Z opens the chat, P another player's statistics, and T each offer in turn."
                size: Theme.caption
                centered: true
            }
        }
    }
    Test { id: socialLink }
    InitSeqs {
        id: initMenu
        anchors.fill: parent
        visible: false

        DialogFrame {
            title: Title { text: "Create deals" }
            buttons: Action { text: "Back (B)"; onClicked: initMenu.GoBack() }

            Paragraph { text: "The game writes no deals. The generator does: see tools/README.md."; centered: true }
        }
    }
    UpdateSeqs {
        id: updateMenu
        anchors.fill: parent
        visible: false

        Panel {
            anchors.fill: parent
            anchors.margins: Theme.gap

            GridLayout {
                anchors.fill: parent
                anchors.margins: 12
                columns: tools.landscape ? 2 : 1
                columnSpacing: Theme.margin

                ColumnLayout {
                    Layout.preferredWidth: 1

                    Tabs {
                        id: levels

                        property int level

                        onLevelChanged: updateMenu.LoadStats(level)

                        Repeater {
                            model: 4

                            Tab {
                                required property int index

                                objectName: "level" + (index + 1)
                                text: "Level " + (index + 1)
                                checked: levels.level === index + 1
                                onClicked: levels.level = index + 1
                            }
                        }
                    }
                    RowLayout {
                        spacing: 0

                        Repeater {
                            model: ["Deal", "Played (3)", "Won (3)", "Played (1)", "Won (1)"]

                            Label {
                                required property string modelData

                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                text: modelData
                                size: Theme.caption
                                centered: true
                                fit: true
                                muted: true
                            }
                        }
                    }
                    ScrollArea {
                        empty: levels.level === 0
                        emptyText: "Choose a level."

                        Column { id: fillList }
                    }
                }
                ColumnLayout {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: tools.landscape

                    RowLayout {
                        Field { id: inputSwapID_1; placeholderText: "Deal" }
                        Field { id: inputSwapLEV_1; placeholderText: "Level" }
                        Field { id: inputSwapID_2; placeholderText: "Deal" }
                        Field { id: inputSwapLEV_2; placeholderText: "Level" }
                    }
                    Action { id: buttonSwap; text: "Check a swap"; onClicked: updateMenu.PressBtSwap() }
                    RowLayout {
                        Field { id: inputChangeID; placeholderText: "Deal" }
                        Field { id: inputChangeLEV; placeholderText: "Level" }
                        Field { id: inputChangeCards; Layout.preferredWidth: 2; placeholderText: "Cards" }
                    }
                    Action { id: buttonChange; text: "Check a change"; onClicked: updateMenu.PressBtInsertChange() }
                    Paragraph { text: "The outcome goes to the log; nothing is stored."; size: Theme.caption; centered: true }
                    LinkButton { Layout.alignment: Qt.AlignCenter; text: "Back (B)"; onClicked: updateMenu.GoBack() }
                }
            }
        }
    }
}
