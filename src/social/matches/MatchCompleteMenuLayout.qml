// The finished matches, under the name of the player whose they are.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

MatchCompleteMenu {
    id: menu

    ScreenFrame {
        id: frame
        title: Title { id: title }

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                Avatar { id: imgPlayer; size: frame.landscape ? 36 : 48; Flag { id: imgCountry } }
                Label { id: displayName; Layout.maximumWidth: 280; size: Theme.title; bold: true }
            }
            ScrollArea {
                id: contentList
                emptyPicture: "Icons/trophy"

                Cells { minCellWidth: 340 }
            }
        }
    }
}
