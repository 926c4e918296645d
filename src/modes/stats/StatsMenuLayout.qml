// Who the player is and how long they have played, then the figures of one kind of game; side by side in landscape.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

StatsMenu {
    id: menu

    // Its child is the picture of whom the percentage is about.
    component Comparison: RowLayout {
        default property alias picture: place.data
        property alias value: bar.value
        property alias color: bar.color
        property alias text: percent.text

        spacing: 12

        Item { id: place; implicitWidth: 32; implicitHeight: 32 }
        ProgressBar {
            id: bar
            Layout.fillWidth: true
            implicitHeight: 16

            Behavior on value { NumberAnimation { duration: Theme.motion; easing.type: Easing.OutCubic } }
        }
        Label { id: percent; Layout.preferredWidth: 48; horizontalAlignment: Text.AlignRight; bold: true }
    }

    ScreenFrame {
        id: frame
        maxContentWidth: landscape ? 800 : 440
        title: Title { id: title }

        GridLayout {
            y: frame.landscape ? (parent.height - height) / 2 : 0
            width: parent.width
            height: Math.min(parent.height, frame.landscape ? 348 : 640)
            columns: frame.landscape ? 2 : 1
            rowSpacing: 10
            columnSpacing: 12

            ColumnLayout {
                Layout.preferredWidth: 4
                Layout.fillHeight: frame.landscape
                spacing: 10

                Section {
                    Layout.fillHeight: true
                    padding: 12

                    RowLayout {
                        spacing: Theme.margin

                        Avatar { id: imgAvatar; size: frame.height < 700 && !frame.landscape ? 56 : 72; Flag { id: imgFlag } }
                        ColumnLayout {
                            spacing: 0

                            Label { id: playerNickname; Layout.fillWidth: true; size: Theme.title; bold: true; fit: true }
                            Label { id: playerCountry; Layout.fillWidth: true; size: Theme.caption; muted: true }
                        }
                    }
                    Button {
                        id: changeProfileBtText
                        objectName: "btProfile"
                        Layout.fillWidth: true
                        implicitHeight: Theme.touch
                        glyph: "edit"
                        onClicked: menu.PressBtProfile()
                    }
                }
                Section {
                    padding: 12
                    spacing: 6

                    SectionLabel { id: labelTimePlayed }
                    RowLayout {
                        id: textTimer

                        // Days, hours, minutes and seconds, with colons between them.
                        property string text
                        property var units: []

                        spacing: 6

                        Repeater {
                            model: 4

                            ScoreWell {
                                id: unit

                                required property int index

                                implicitHeight: 54

                                Figure { text: (textTimer.text.split(":")[unit.index] ?? "").trim(); size: Theme.title }
                                Caption { text: textTimer.units[unit.index] ?? "" }
                            }
                        }
                    }
                }
            }
            ColumnLayout {
                Layout.preferredWidth: 5
                spacing: Theme.gap

                Tabs {
                    Tab { id: btOneCard; onClicked: menu.PressBtSelect("SINGLE_1") }
                    Tab { id: btThreeCard; onClicked: menu.PressBtSelect("SINGLE_3") }
                    Tab { id: btMulti; onClicked: menu.PressBtSelect("MULTIPLAYER") }
                }
                Section {
                    Layout.fillHeight: true
                    padding: 12
                    spacing: 4

                    SectionLabel { id: titleType }
                    RowLayout {
                        Layout.fillHeight: false
                        Layout.bottomMargin: 6
                        spacing: 6

                        ScoreWell { Figure { id: textMaxPt } Caption { id: labelMaxPt } }
                        ScoreWell { Figure { id: textGamesPlayed } Caption { id: labelGamesPlayed } }
                        ScoreWell { id: playersChallenged; Figure { id: textOppMulti } Caption { id: labelOppMulti } }
                    }
                    SectionLabel { id: titleMatchCompleted }
                    ColumnLayout {
                        Layout.fillHeight: true
                        spacing: 4

                        Comparison { id: barPlayer; color: Theme.graph1; Avatar { id: imgMainAvatar; size: 32 } }
                        Comparison { id: barCountry; color: Theme.graph2; Flag { id: imgMainFlag; size: 32 } }
                        Comparison { id: barGlobal; color: Theme.info; Illustration { source: "Icons/globe"; size: 32 } }
                    }
                }
            }
        }
    }
}
