// Another player's card: who they are, above the three lists or beside them in landscape.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

PopUpStatsOtherPlayer {
    id: popUp

    component Centered: Label {
        Layout.fillWidth: true
        centered: true
        fit: true
    }
    // A number above its caption.
    component Figure: ColumnLayout {
        property alias text: number.text
        property alias caption: meaning.text

        spacing: 0

        Centered { id: number; size: Theme.title; bold: true }
        Centered { id: meaning; size: Theme.caption; muted: true }
    }
    // A caption and its number on one line.
    component Line: Well {
        id: line

        property alias text: amount.text
        property alias caption: subject.text
        property string picture

        Layout.fillWidth: true
        Layout.fillHeight: true

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12

            Illustration { source: line.picture; size: Math.min(36, line.height - 8) }
            Label { id: subject; Layout.fillWidth: true; fit: true }
            Label { id: amount; size: Theme.title; bold: true }
        }
    }
    // One of two that stand side by side.
    component Half: Well {
        default property alias content: column.data

        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 12
            spacing: 4
        }
    }
    component Heading: RowLayout {
        Layout.alignment: Qt.AlignHCenter
    }
    component Action: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        horizontalPadding: Theme.gap
    }

    Scrim { id: blackBackground }
    DialogFrame {
        id: frame
        panelWidth: landscape ? 620 : 368
        closable: true
        onCloseClicked: popUp.ClosePopUp()
        title: Title { id: title }
        buttons: [
            Action {
                id: btFriend
                color: state === "REMOVE_FRIEND" ? Theme.danger : Theme.positive
                glyph: state === "ADD_FRIEND" ? "person_add" : state === "WAITING" ? "hourglass_top" : "person_remove"
                onClicked: popUp.PressBtFriend()
            },
            Action {
                id: btBlock
                color: state === "LOCK" ? Theme.danger : Theme.positive
                glyph: state === "LOCK" ? "block" : "lock_open"
                onClicked: popUp.PressBtBlock()
            }
        ]

        GridLayout {
            columns: frame.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: 12

            ColumnLayout {
                Layout.fillWidth: !frame.landscape
                Layout.preferredWidth: 170
                spacing: 6

                Avatar { id: imgOpponentIcon; Layout.topMargin: 4; size: 88; Flag { id: imgFlagOpponent } }
                Centered { id: displayNamePlayer; size: Theme.title; bold: true }
                CoinAmount { id: displayCoinsPlayer; Layout.alignment: Qt.AlignHCenter }
            }
            ColumnLayout {
                spacing: Theme.gap

                Tabs {
                    Tab { id: btSingle; onClicked: popUp.PressBtSelect("SINGLE") }
                    Tab { id: btMultiplayer; onClicked: popUp.PressBtSelect("MULTIPLAYER") }
                    Tab { id: btHeadToHead; onClicked: popUp.PressBtSelect("HEADTOHEAD") }
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: frame.landscape ? 160 : 184

                    RowLayout {
                        id: containerSingleData
                        anchors.fill: parent
                        spacing: 6

                        Half {
                            Heading { Illustration { source: "Icons/mode_draw1"; size: 40 } Label { id: label1Card; bold: true } }
                            Figure { id: displayGamePlayed_1Card }
                            Figure { id: displayGamesCompleted_1Card }
                        }
                        Half {
                            Heading { Illustration { source: "Icons/mode_draw3"; size: 40 } Label { id: label3Cards; bold: true } }
                            Figure { id: displayGamePlayed_3Cards }
                            Figure { id: displayGamesCompleted_3Cards }
                        }
                    }
                    ColumnLayout {
                        id: containerMultiData
                        anchors.fill: parent
                        spacing: 6

                        Line { id: displayGamesPlayed_Multi; picture: "Icons/mode_versus" }
                        Line { id: displayPlayersChallenged; picture: "Icons/friends" }
                        Line { id: gamesWinned_Multi; picture: "Icons/trophy" }
                    }
                    ColumnLayout {
                        id: containerVsData
                        anchors.fill: parent
                        spacing: 6

                        Line {
                            id: displayGamesPlayedVs
                            Layout.fillHeight: false
                            implicitHeight: 40
                            picture: "Icons/mode_versus"
                        }
                        Paragraph { id: labelNoGamesVs; Layout.fillHeight: true; centered: true; muted: true }
                        RowLayout {
                            id: containerPercPlayers
                            spacing: 6

                            Half {
                                Avatar { id: imgPlayerIcon; size: frame.landscape ? 36 : 48; Flag { id: imgPlayerFlag } }
                                Centered { id: labelNamePlayer; size: Theme.caption; bold: true }
                                Figure { id: displayPercPlayer }
                            }
                            Half {
                                Avatar { id: imgPlayerOpponentIcon; size: imgPlayerIcon.size; Flag { id: imgFlagOpponentIcon } }
                                Centered { id: labelNameOpponent; size: Theme.caption; bold: true }
                                Figure { id: displayPercOpponent }
                            }
                        }
                    }
                }
            }
        }
    }
}
