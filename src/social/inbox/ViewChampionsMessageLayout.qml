// A draw mode that nobody won that week has no card.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

ViewChampionsMessage {
    id: view
    anchors.fill: parent

    component Champion: Section {
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        color: parent.Ground.well
        padding: Theme.gap
        spacing: 4
        elevation: 0

        Illustration { source: "Icons/crown"; size: 34; Layout.bottomMargin: -10; z: 1 }
    }
    component Caption: Label {
        Layout.fillWidth: true
        Layout.preferredHeight: 18
        size: Theme.caption
        centered: true
        fit: true
    }

    ScrollArea {
        anchors.centerIn: parent
        width: parent.width + 2 * padding
        height: Math.min(parent.height + 2 * padding, contentHeight)

        ColumnLayout {
            spacing: 12

            Illustration { visible: size > 70; source: "Icons/leaderboards"; size: Math.min(160, view.height - 240) }
            RowLayout {
                spacing: Theme.gap

                Champion {
                    visible: displayName1.text !== ""

                    Avatar { id: imgAvatar1; size: 64; ringColor: Theme.gold; Flag { id: imgCountry1 } }
                    Caption { id: displayName1; bold: true }
                    Caption { id: labelOneCarda; muted: true }
                }
                Champion {
                    visible: displayName3.text !== ""

                    Avatar { id: imgAvatar3; size: 64; ringColor: Theme.gold; Flag { id: imgCountry3 } }
                    Caption { id: displayName3; bold: true }
                    Caption { id: labelThreeCards; muted: true }
                }
                Champion {
                    Flag { id: imgFlag; size: 64; source: "Icons/globe" }
                    Caption { id: country; bold: true }
                    Caption { id: labelCountry; muted: true }
                }
            }
            Paragraph { id: message; centered: true }
        }
    }
}
