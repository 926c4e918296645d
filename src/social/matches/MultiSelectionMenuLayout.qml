// The lobby: the three ways to a match above the running ones, or beside them in landscape.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

MultiSelectionMenu {
    id: menu

    component Way: TileButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        size: Theme.caption
    }

    ScreenFrame {
        id: frame
        title: Title { id: title }

        GridLayout {
            id: ways
            width: frame.landscape ? Math.min(300, parent.width * 0.4) : parent.width
            height: frame.landscape ? parent.height : Math.min(264, parent.height * 0.4)
            columns: 2
            columnSpacing: 12
            rowSpacing: 12

            Way {
                id: labelRandomOponent
                objectName: "btRandom"
                Layout.columnSpan: 2
                Layout.preferredHeight: 144
                color: Theme.button
                size: Theme.title
                lip: 6
                picture: "Icons/mode_versus"
                onClicked: menu.PressRandomButton()
            }
            Way {
                id: labelChallengeFriend
                objectName: "btChallengeFriend"
                Layout.preferredHeight: 104
                picture: "Icons/friends"
                onClicked: menu.PressBtChallengeFriend()
            }
            Way {
                id: labelMatchComplete
                objectName: "btMatchComplete"
                Layout.preferredHeight: 104
                picture: "Icons/trophy"
                onClicked: menu.PressMatchCompleteButton()

                Badge { id: imgUpdate; visible: false; implicitHeight: 22 }
            }
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: frame.landscape ? ways.width + Theme.margin : 0
            anchors.topMargin: frame.landscape ? 0 : ways.height + Theme.margin
            spacing: 4

            SectionLabel { id: labelMatchRunning }
            ScrollArea {
                id: fillList
                emptyPicture: "Icons/clock"

                Cells {}
            }
            Well {
                id: rules
                Layout.fillWidth: true
                implicitHeight: rulesRow.implicitHeight + 24

                RowLayout {
                    id: rulesRow
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12

                    Illustration { source: "Icons/hint"; size: 40 }
                    Paragraph { id: textRules; size: Theme.caption }
                }
            }
        }
    }
}
