// The calendar, with the month's progress above it and the selected day below; in landscape both are beside it.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

DayChallengeMenu {
    id: menu

    ScreenFrame {
        id: frame
        maxContentWidth: landscape ? 780 : 440
        title: Title { id: title }

        GridLayout {
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, frame.landscape ? 380 : 720)
            columns: frame.landscape ? 2 : 1
            rowSpacing: Theme.gap
            columnSpacing: 12

            Panel {
                Layout.row: 0
                Layout.column: frame.landscape ? 1 : 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 68

                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: 12 }
                    spacing: Theme.margin

                    BarGraphLayout { id: monthCompleteGraph; Layout.fillWidth: true }
                    BarRewardLayout { id: barMonthReward }
                }
            }
            Panel {
                Layout.row: frame.landscape ? 0 : 1
                Layout.column: 0
                Layout.rowSpan: frame.landscape ? 3 : 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                ColumnLayout {
                    anchors { fill: parent; margins: Theme.gap; topMargin: 2 }
                    spacing: 2

                    RowLayout {
                        Layout.fillHeight: false

                        IconButton {
                            id: btPreviousMonth
                            flat: true
                            glyph: "chevron_left"
                            onClicked: menu.evtListener_PreviousMonth()
                        }
                        Figure { id: textMonth; size: Theme.title }
                        IconButton {
                            id: btNextMonth
                            flat: true
                            glyph: "chevron_right"
                            onClicked: menu.evtListener_NextMonth()
                        }
                    }
                    Row {
                        id: weekdays

                        property var names: []

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1

                        Repeater {
                            model: weekdays.names

                            Caption {
                                required property string modelData

                                width: weekdays.width / 7
                                text: modelData
                                bold: true
                            }
                        }
                    }
                    GridLayout { id: calendarContainer; columns: 7; rowSpacing: 0; columnSpacing: 0 }
                }
            }
            Panel {
                Layout.row: frame.landscape ? 1 : 2
                Layout.column: frame.landscape ? 1 : 0
                Layout.fillWidth: true
                Layout.fillHeight: frame.landscape
                Layout.preferredWidth: 1
                implicitHeight: 124

                GridLayout {
                    id: dayDetails

                    // With height to spare, the prize stands under the rest.
                    readonly property bool stacked: parent.height > 170

                    anchors { fill: parent; margins: Theme.gap; rightMargin: 12 }
                    columns: stacked ? 2 : 3
                    rowSpacing: 0
                    columnSpacing: 4

                    ColumnLayout {
                        Layout.preferredWidth: 1
                        spacing: 2

                        CircleGraphLayout { id: circleGraph; Layout.alignment: Qt.AlignCenter }
                        Caption { id: labelPercStats }
                    }
                    ColumnLayout {
                        Layout.preferredWidth: dayDetails.stacked ? 1 : 124
                        Layout.fillWidth: dayDetails.stacked
                        spacing: 4

                        Caption { id: labelLevel }
                        StarRow { id: stars; Layout.alignment: Qt.AlignCenter }
                        RowLayout {
                            Layout.alignment: Qt.AlignCenter

                            Illustration { id: imageTypeGame; size: 36 }
                            Label { id: labelTypeGame; Layout.maximumWidth: 82; size: Theme.caption; bold: true; fit: true }
                        }
                    }
                    BarRewardLayout {
                        id: barDayReward
                        Layout.columnSpan: dayDetails.stacked ? 2 : 1
                        Layout.fillWidth: dayDetails.stacked
                    }
                }
                RowLayout {
                    anchors { fill: parent; margins: Theme.margin }
                    visible: !dayDetails.visible
                    spacing: Theme.margin

                    Illustration { source: "Icons/mode_daily"; size: 72 }
                    Paragraph { id: labelNoDay }
                }
            }
            PrimaryButton {
                id: labelPlay
                objectName: "btPlay"
                Layout.row: frame.landscape ? 2 : 3
                Layout.column: frame.landscape ? 1 : 0
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 56
                size: Theme.title
                glyph: "play_arrow"
                onClicked: menu.PressButtonPlay()
            }
        }
    }
}
