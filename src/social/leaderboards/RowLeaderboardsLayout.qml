import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

RowLeaderboards {
    id: row

    property alias color: face.color
    // The first three places wear a medal.
    readonly property string medal: ["gold", "silver", "bronze"][textPos.text.length === 1 ? textPos.text - 1 : -1] ?? ""

    implicitHeight: 46

    Panel {
        id: face
        anchors.fill: parent
        radius: 12
        elevation: 1

        RowLayout {
            anchors { fill: parent; leftMargin: 6; rightMargin: Theme.gap }
            spacing: Theme.gap

            Item {
                implicitWidth: 42
                implicitHeight: 38

                Label { id: textPos; anchors.fill: parent; opacity: row.medal ? 0 : 1; bold: true; centered: true; fit: true }
                Illustration { anchors.centerIn: parent; size: 38; source: row.medal ? "Icons/medal_" + row.medal : "" }
            }
            Flag { id: imgFlag }
            Label { id: textUsername; Layout.fillWidth: true; bold: row.medal !== "" }
            Label { id: textPoints; bold: true }
            Icon {
                id: imgTrand

                property int trend: 0

                name: trend > 0 ? "trending_up" : trend < 0 ? "trending_down" : "trending_flat"
                size: 22
                color: trend === 0 ? Ground.muted : Theme.readable(trend > 0 ? Theme.positive : Theme.danger, Ground.color)
            }
        }
    }
}
