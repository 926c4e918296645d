// A finished match, tinted by its result. The row opens the details, and the avatar the opponent's card.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

MatchCompleteRow {
    id: row

    height: 72

    ListRow {
        id: imgButton

        readonly property color colorWin: Theme.positive
        readonly property color colorLose: Theme.danger
        readonly property color colorDrawn: Theme.panel
        property color tint: colorDrawn

        anchors.fill: parent
        color: Theme.mix(Theme.panel, tint, 0.14)
        rightPadding: 4
        spacing: Theme.gap
        onClicked: row.PressButtonDetails()

        Pressable {
            id: btOpponent
            implicitWidth: 52
            implicitHeight: 52
            color: "transparent"
            radius: 26
            onClicked: row.PressBtDetailsOtherPlayerStats()

            Avatar { id: imgAvatar; y: 2; Flag { id: imgFlag } }
        }
        ColumnLayout {
            spacing: 2

            Label { id: labelDisplayName; Layout.fillWidth: true; bold: true }
            RowLayout {
                Label {
                    id: textResult
                    size: Theme.caption
                    bold: true
                    color: imgButton.tint === imgButton.colorDrawn ? Ground.muted : Theme.readable(imgButton.tint, Ground.color)
                }
                Illustration { id: coin; source: "Icons/coins"; size: 24 }
            }
        }
        Label { id: textScore; bold: true }
        Icon { name: "chevron_right"; color: Ground.muted }
    }
}
