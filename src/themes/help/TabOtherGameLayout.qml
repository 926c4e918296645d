// One of the maker's other games, with the button that leads to its page.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

TabOtherGame {
    id: tab

    property alias picture: cover.source

    implicitHeight: Display.landscape ? 268 : 152

    Panel {
        anchors.fill: parent
        radius: 22

        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            columns: Display.landscape ? 1 : 2
            columnSpacing: Theme.margin

            Illustration { id: cover; size: Display.landscape ? 136 : 120 }
            ColumnLayout {
                spacing: 10

                Label { id: labelName; Layout.fillWidth: true; size: Theme.title; bold: true; centered: true; fit: true }
                PrimaryButton { id: btDownload; Layout.fillWidth: true; glyph: "get_app"; onClicked: tab.PressBt() }
            }
        }
    }
}
