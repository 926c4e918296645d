import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

BottomMenu {
    id: menu

    readonly property size sideButton: Qt.size(46, 46)

    component RowButton: ButtonTableLayout {
        width: Math.min(62, portraitH_Group.room / 6 - 5)
        height: 48
    }
    component SideSlot: Rect {
        // What its position is measured from: 0 is the bar's left end, 1 its right end.
        property real side: 0.5

        anchorMin: Qt.point(side, 0.5)
        anchorMax: Qt.point(side, 0.5)
        pivot: Qt.point(side, 0.5)
        anchoredPosition: Qt.point(0, -6)
        sizeDelta: menu.sideButton
    }
    component GameTab: Chip {
        anchors.top: parent.bottom
        anchors.topMargin: 3
        size: 10
        height: 16
        color: Theme.topBar
    }

    z: Layer.TableBars
    match: landscape ? 0.5 : 1
    updateCurrentMenuLastMenu: false

    Box {
        id: backgroundPortraitVegas
        anchors.top: bar.top
        anchors.topMargin: -6
        anchors.bottom: parent.bottom
        width: parent.width
        radius: 0
        opacity: menu.landscape ? 0 : 0.85
        color: Theme.vegasPanel
    }

    Rect {
        id: bar
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 0)
        pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.size(0, 48)

        Item {
            id: containerPortrait
            anchors.fill: parent

            Row {
                id: portraitH_Group

                property bool gathered: false
                readonly property real room: Math.min(parent.width, 440)

                x: gathered ? parent.width - width : (parent.width - width) / 2
                spacing: (room - 6 * btUndoPortrait.width) / 5

                RowButton { id: btNewGamePortrait; glyph: "library_add"; onClicked: menu.PressBtNewGame() }
                RowButton { id: btRestartPortrait; glyph: "replay"; onClicked: menu.PressBtRestart() }
                RowButton { id: btShufflePortrait; glyph: "shuffle"; counted: true; onClicked: menu.PressBtShuffle("Portrait") }
                RowButton { id: btMagneticPortrait; picture: "Table/magnet"; onClicked: menu.PressBtMagnetic() }
                RowButton { id: btSuggestionPortrait; glyph: "lightbulb"; onClicked: menu.PressBtSuggetsion() }
                RowButton { id: btUndoPortrait; glyph: "undo"; onClicked: menu.PressBtUndo() }
            }
            OpponentPanel {
                id: goProfilePanelPortrait
                width: Math.min(230, portraitH_Group.x - Theme.gap)

                Avatar { id: avatarImageOpponentPortrait; size: 38; Flag { id: flagImageOpponentPortrait } }
                Label { id: labelNameOpponentPortrait; Layout.fillWidth: true; bold: true; fit: true }
            }
            GameTab { id: linguettaCentralePortrait; anchors.horizontalCenter: parent.horizontalCenter }
            GameTab { id: linguettaSxPortrait; visible: false; anchors.right: parent.horizontalCenter; anchors.rightMargin: 2 }
            GameTab { id: linguettaDxPortrait; visible: false; anchors.left: parent.horizontalCenter; anchors.leftMargin: 2 }
            GameTab {
                id: linguettaSxPortraitVegas
                visible: false
                anchors.right: parent.horizontalCenter
                anchors.rightMargin: -20
                color: Theme.vegasRed
            }
            GameTab {
                id: linguettaDxPortraitVegas
                visible: false
                anchors.left: linguettaSxPortraitVegas.right
                anchors.leftMargin: 4
                size: 13
                color: Theme.gold
            }
            Item { id: pointsOriginPortrait; x: parent.width / 2 }
        }

        Item {
            id: containerLandscape
            anchors.fill: parent

            SideSlot {
                side: 0

                ButtonTableLayout { id: btNewGameLandscape; anchors.fill: parent; glyph: "library_add"; onClicked: menu.PressBtNewGame() }
                OpponentPanel {
                    id: goProfilePanelLandscape
                    width: Math.min(170, 0.23 * menu.width - bar.x)

                    Avatar { id: avatarImageOpponentLandscape; size: 38; Flag { id: flagImageOpponentLandscape } }
                    Label { id: labelNameOpponentLandscape; Layout.fillWidth: true; bold: true; fit: true }
                }
            }
            SideSlot {
                id: slotRestart

                ButtonTableLayout { id: btRestartLandscape; anchors.fill: parent; glyph: "replay"; onClicked: menu.PressBtRestart() }
            }
            SideSlot {
                id: slotSuggestion

                ButtonTableLayout { id: btSuggestionLandscape; anchors.fill: parent; glyph: "lightbulb"; onClicked: menu.PressBtSuggetsion() }
            }
            SideSlot {
                id: slotUndo
                side: 1

                ButtonTableLayout { id: btUndoLandscape; anchors.fill: parent; glyph: "undo"; onClicked: menu.PressBtUndo() }
            }
            SideSlot {
                id: slotMagnetic

                ButtonTableLayout { id: btMagneticLandscape; anchors.fill: parent; picture: "Table/magnet"; onClicked: menu.PressBtMagnetic() }
            }
            SideSlot {
                id: slotShuffle
                side: 1

                ButtonTableLayout {
                    id: btShuffleLandscape
                    anchors.fill: parent
                    glyph: "shuffle"
                    counted: true
                    onClicked: menu.PressBtShuffle("Landscape")
                }
            }
            Item { id: pointsOriginLandscape; x: parent.width / 2; y: parent.height }
        }
    }
}
