// A dot and a word that say whether a player is online. The word is the same in every language.
import QtQuick
import Rendello.Widgets

Row {
    id: mark

    property bool online: false

    spacing: 5

    Box {
        id: imgOnline
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: textOnline.color
    }
    Label {
        id: textOnline
        text: mark.online ? "ONLINE" : "OFFLINE"
        size: Theme.caption
        color: mark.online ? Theme.readable(Theme.positive, Ground.color) : Ground.muted
    }
}
