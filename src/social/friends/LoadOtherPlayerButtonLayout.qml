import QtQuick
import Rendello
import Rendello.Widgets

LoadOtherPlayerButton {
    id: row

    height: 48

    Button {
        id: btLoadOthers
        anchors.fill: parent
        color: Theme.shade
        glyph: "expand_more"
        onClicked: row.PressBt()
    }
}
