// The countdown stands above the board in portrait and beside it in landscape; the player's own row stays in view.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

LeaderboardsMenu {
    id: menu

    // One of the countdown's four numbers above its name.
    component TimePart: ColumnLayout {
        property alias text: name.text
        property int place

        Layout.preferredWidth: 1
        spacing: 2

        Box {
            Layout.fillWidth: true
            implicitHeight: 36
            radius: 10
            color: Theme.topBar

            Label { anchors.centerIn: parent; text: textTimer.parts[place] ?? ""; size: Theme.title; bold: true }
        }
        Label { id: name; Layout.fillWidth: true; Layout.preferredHeight: 16; size: Theme.caption; centered: true; fit: true }
    }

    ScreenFrame {
        id: frame
        title: Title { id: title }

        GridLayout {
            id: countdown
            y: frame.landscape ? (parent.height - height) / 2 : 0
            width: frame.landscape ? Math.min(260, parent.width * 0.36) : parent.width
            columns: frame.landscape ? 1 : 2
            columnSpacing: 12
            rowSpacing: 12

            Illustration {
                source: "Icons/trophy"
                size: frame.landscape ? 140 : 80

                Glow {
                    anchors { fill: parent; margins: -parent.width * 0.4 }
                    z: -1
                    rays: true
                    color: Theme.alpha(Theme.gold, 0.4)
                }
            }
            ColumnLayout {
                spacing: 6

                Label { id: labelEndTimer; Layout.fillWidth: true; size: Theme.caption; bold: true; centered: true }
                RowLayout {
                    id: textTimer

                    property string text
                    readonly property var parts: text.split("  :  ")

                    spacing: 6

                    TimePart { id: labelDays; place: 0 }
                    TimePart { id: labelHours; place: 1 }
                    TimePart { id: labelMinutes; place: 2 }
                    TimePart { id: labelSeconds; place: 3 }
                }
            }
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: frame.landscape ? countdown.width + Theme.margin : 0
            anchors.topMargin: frame.landscape ? 0 : countdown.height + 12
            spacing: 6

            Tabs {
                Tab { id: btOneCard; glyph: "filter_1"; onClicked: menu.PressBtSelect("SINGLE_1") }
                Tab { id: btThreeCard; glyph: "filter_3"; onClicked: menu.PressBtSelect("SINGLE_3") }
                Tab { id: btCountry; glyph: "flag"; onClicked: menu.PressBtSelect("COUNTRY") }
            }
            ScrollArea {
                id: fillList
                emptyPicture: "Icons/leaderboards"

                Cells { spacing: 5 }
            }
            RowLeaderboardsLayout { id: myRow; Layout.fillWidth: true; color: Theme.tab }
        }
    }
}
