// The choice of game: a column in portrait; in landscape the single game stands between two tiles, above Vegas.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

GameSelectMenu {
    id: menu

    // A mode's picture beside its name, or above it when `upright`.
    component Entry: Pressable {
        id: entry

        property alias picture: art.source
        property bool upright: false

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 2
        Layout.preferredHeight: 64
        radius: 20
        lip: 4
        glossy: true
        padding: upright ? 12 : 6
        leftPadding: 12
        bottomPadding: padding + lip

        contentItem: Item {
            Illustration {
                id: art
                x: entry.upright ? (parent.width - width) / 2 : 0
                y: (parent.height - (entry.upright ? caption.height : 0) - height) / 2
                size: entry.upright ? Math.min(parent.width, parent.height - caption.height, 140)
                                    : Math.min(parent.height, 72)
            }
            Label {
                id: caption
                anchors { left: parent.left; right: chevron.left; bottom: parent.bottom }
                anchors.leftMargin: entry.upright ? 0 : art.width + 12
                height: entry.upright ? 48 : parent.height
                text: entry.text
                size: Theme.title
                bold: true
                centered: entry.upright
                wrapMode: Text.WordWrap
                fit: true
            }
            Icon {
                id: chevron
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: visible ? 32 : 0
                visible: !entry.upright
                name: "chevron_right"
                color: Ground.muted
            }
        }
    }

    // The name of one side of the switch; pressing it moves the switch there.
    component DrawMode: Pressable {
        id: mode

        property bool drawsThree

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        color: "transparent"
        radius: 12
        onClicked: {
            if (sliderCards.checked === drawsThree)
                return
            sliderCards.checked = drawsThree
            menu.OnChangeSlider("sliderCards")
        }

        contentItem: Label {
            text: mode.text
            bold: sliderCards.checked === mode.drawsThree
            muted: !bold
            centered: true
            fit: true
        }
    }

    ScreenFrame {
        id: frame
        maxContentWidth: landscape ? 760 : 420
        title: Title { id: labelSelect }
        accessory: CoinsBarLayout {}

        GridLayout {
            id: entries
            width: parent.width
            height: Math.min(frame.landscape ? 320 : 620, bottomRow.y - 12)
            columns: frame.landscape ? 3 : 1
            rowSpacing: frame.landscape ? 10 : 16
            columnSpacing: 12

            Panel {
                id: singlePanel
                Layout.column: frame.landscape ? 1 : 0
                Layout.row: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 3.6
                Layout.preferredHeight: 188
                Layout.minimumHeight: 176
                radius: 20

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Row {
                            anchors.centerIn: parent
                            spacing: 12

                            Illustration {
                                id: cards
                                size: Math.min(parent.parent.height, parent.parent.width * 0.4)
                                source: sliderCards.checked ? "Icons/mode_draw3" : "Icons/mode_draw1"
                            }
                            Label {
                                id: labelBtSingle
                                width: parent.parent.width * 0.5
                                height: cards.height
                                size: frame.landscape ? Theme.title : Theme.display
                                bold: true
                                wrapMode: Text.WordWrap
                                fit: true
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillHeight: false

                        DrawMode { id: labelOneCard; drawsThree: false }
                        Switch { id: sliderCards; neutral: true; onToggled: menu.OnChangeSlider("sliderCards") }
                        DrawMode { id: labelThreeCards; drawsThree: true }
                    }
                    PrimaryButton {
                        id: labelPlay
                        objectName: "btSingle"
                        Layout.fillWidth: true
                        implicitHeight: 56
                        size: Theme.title
                        glyph: "play_arrow"
                        onClicked: menu.PressBtSinglePlayer()
                    }
                }
            }
            Entry {
                id: labelBtMulti
                objectName: "btMulti"
                Layout.column: 0
                Layout.row: frame.landscape ? 0 : 1
                upright: frame.landscape
                picture: "Icons/mode_versus"
                onClicked: menu.PressBtMultiplayer()

                Badge { id: notifMulti; visible: false }
            }
            Entry {
                id: labelBtDay
                objectName: "btDay"
                Layout.column: frame.landscape ? 2 : 0
                Layout.row: frame.landscape ? 0 : 2
                upright: frame.landscape
                picture: "Icons/mode_daily"
                onClicked: menu.PressBtDayChallenge()
            }
            Item {
                id: vegasRow
                Layout.column: 0
                Layout.row: 3
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: 64
                visible: !frame.landscape
            }
        }
        // Upright, a hairline under the single game sets it apart from the list of the other modes.
        Divider {
            id: rowImage
            x: 24
            y: entries.y + singlePanel.y + singlePanel.height + (entries.rowSpacing - height) / 2
            width: entries.width - 48
            height: 2
            radius: 1
            color: Theme.alpha(Theme.light, 0.35)
        }
        Item {
            id: bottomRow

            readonly property bool hasBanner: containerAutopromo.children.length > 0

            anchors.bottom: parent.bottom
            width: parent.width
            height: frame.landscape || hasBanner ? (frame.height < 400 ? 72 : 84) : 0

            // Upright, the promotion stands on a bar along the bottom, as on the home screen; on its side it stands
            // beside Vegas.
            Box {
                id: footer
                anchors.fill: parent
                radius: 20
                color: Theme.topBar
            }
            Item {
                id: containerAutopromo
                anchors.fill: parent
                anchors.margins: frame.landscape ? 0 : 4
                anchors.leftMargin: frame.landscape ? labelBtVegas.width + 12 : 4
            }
        }
        Entry {
            id: labelBtVegas
            objectName: "btVegas"
            x: frame.landscape && !bottomRow.hasBanner ? (parent.width - width) / 2 : 0
            y: frame.landscape ? bottomRow.y : vegasRow.y
            width: frame.landscape ? parent.width * 0.42 : parent.width
            height: frame.landscape ? bottomRow.height : vegasRow.height
            picture: "Icons/mode_vegas"
            onClicked: menu.PressBtVegas()
        }
        // Tournaments cannot be played.
        Label { id: labelBtTorneo; visible: false }
    }
}
