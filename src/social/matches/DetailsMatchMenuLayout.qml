// A finished match: the score card, and under or beside it the prize and the buttons.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

DetailsMatchMenu {
    id: menu

    component Side: ColumnLayout {
        Layout.preferredWidth: 1
        spacing: 2
    }
    component Portrait: Avatar {
        Layout.bottomMargin: Theme.gap
        size: 88
    }
    component Crown: Illustration {
        x: -12
        y: -20
        source: "Icons/crown"
        size: 44
        rotation: -24
    }
    component Line: Label {
        Layout.fillWidth: true
        centered: true
    }

    ScreenFrame {
        id: frame

        readonly property bool roomy: height > 700

        maxContentWidth: landscape ? 760 : 420
        title: Title { id: title }
        accessory: CoinsBarLayout { id: coinsBar }

        GridLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            columns: frame.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: Theme.margin

            Section {
                Layout.preferredWidth: 3
                padding: 12
                spacing: frame.roomy ? Theme.margin : Theme.gap

                Box {
                    id: imgResult

                    readonly property color colorWin: Theme.positive
                    readonly property color colorLose: Theme.danger
                    readonly property color colorDrawn: Theme.info

                    Layout.fillWidth: true
                    implicitHeight: frame.roomy ? 60 : 48
                    radius: 12
                    endColor: Qt.darker(color, 1.25)

                    Title { id: labelResult; size: Theme.display }
                }
                RowLayout {
                    Layout.topMargin: 12
                    spacing: 0

                    Side {
                        Portrait { id: imgPlayer; Flag { id: imgFlagPlayer } Crown { id: crownPlayer } }
                        Line { id: displayNamePlayer; bold: true; fit: true }
                        Line { id: scorePlayer; size: Theme.display; bold: true }
                        Line { id: labelPointsPlayer; size: Theme.caption; muted: true }
                    }
                    VersusMark { Layout.alignment: Qt.AlignTop; Layout.topMargin: 20 }
                    Side {
                        Portrait { id: imgOpponent; Flag { id: imgFlagOpponent } Crown { id: crownOpponent } }
                        Line { id: displayNameOpponent; bold: true; fit: true }
                        Line { id: scoreOpponent; size: Theme.display; bold: true }
                        Line { id: labelPointsOpponents; size: Theme.caption; muted: true }
                    }
                }
                Divider {}
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 6

                    Label { id: labelDate; size: Theme.caption; muted: true }
                    Label { id: dateText; size: Theme.caption; bold: true }
                }
            }
            // Upright, the prize and the buttons stand on a bar, as on the home screen; on their side they stand beside
            // the card without it.
            Item {
                Layout.preferredWidth: 2
                Layout.fillWidth: true
                implicitHeight: actions.implicitHeight + 2 * actions.anchors.margins

                Box {
                    id: footer
                    anchors.fill: parent
                    radius: 20
                    color: Theme.topBar
                }
                ColumnLayout {
                    id: actions
                    anchors.fill: parent
                    anchors.margins: footer.visible ? 12 : 0
                    spacing: 12

                    Well {
                        id: prize
                        Layout.fillWidth: true
                        implicitHeight: frame.landscape ? 96 : 64

                        RowLayout {
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 12

                            Illustration { id: imgCoins; source: "Icons/coins"; size: frame.landscape ? 60 : 44 }
                            Paragraph { id: textCoinsGain; bold: true }
                        }
                    }
                    // Keeps its place while neither button shows.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 56

                        PrimaryButton {
                            id: btCollect
                            anchors.fill: parent
                            size: Theme.title
                            picture: "Icons/piggy"
                            onClicked: menu.PressBtCollectCoins()
                        }
                        PrimaryButton {
                            id: btRematch
                            anchors.fill: parent
                            size: Theme.title
                            glyph: "replay"
                            onClicked: menu.PressBtChallenge()
                        }
                    }
                    Button {
                        id: buttonOpponentStats
                        Layout.fillWidth: true
                        glyph: "leaderboard"
                        onClicked: menu.CreatePopUpPlayerStats()
                    }
                }
            }
        }
    }
}
