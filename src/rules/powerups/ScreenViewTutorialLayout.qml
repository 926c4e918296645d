import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ScreenViewTutorial {
    id: overlay

    z: Layer.Dialogs
    blocksInput: true
    // As the action bar, so that the copy of its button is drawn at the same size.
    match: landscape ? 0.5 : 1

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.motion }

    Scrim {}
    DialogFrame {
        panelWidth: overlay.landscape ? Math.min(440, overlay.width - 280) : 344
        title: Title { id: title }
        buttons: PrimaryButton { id: btGotIt; Layout.fillWidth: true; onClicked: overlay.PressBtClose() }

        GridLayout {
            columns: overlay.landscape ? 2 : 1
            rowSpacing: 12
            columnSpacing: Theme.margin

            Illustration { id: image; size: 104 }
            Paragraph { id: message; centered: !overlay.landscape }
        }
    }
    Item {
        id: spotlight

        Glow { anchors.centerIn: parent; width: 150; height: 150 }
        Box { anchors.fill: parent; anchors.margins: -4; radius: 16; color: Theme.gold }
        ButtonTableLayout { id: shuffleBtCopy; anchors.fill: parent; glyph: "shuffle"; counted: true; onClicked: overlay.PressBtClose() }
        ButtonTableLayout { id: magneticBtCopy; anchors.fill: parent; picture: "Table/magnet"; onClicked: overlay.PressBtClose() }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "arrow_downward"
            size: 44
            color: Theme.gold

            SequentialAnimation on y {
                loops: Animation.Infinite

                NumberAnimation { from: -50; to: -64; duration: 450; easing.type: Easing.OutQuad }
                NumberAnimation { to: -50; duration: 450; easing.type: Easing.InQuad }
            }
        }
    }
}
