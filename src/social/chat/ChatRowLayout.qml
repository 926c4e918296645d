// One bubble of the chat: the player's own on the right, the other player's on the left.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Element {
    id: row

    property bool own: false
    property alias message: words.text
    property alias time: stamp.text

    height: bubble.height

    Panel {
        id: bubble
        x: row.own ? row.width - width : 0
        width: Math.max(words.contentWidth, stamp.width) + 24
        height: words.height + stamp.height + 18
        color: row.own ? Theme.tab : Theme.panel
        elevation: 1

        Label { id: words; x: 12; y: Theme.gap; width: row.width * 0.8 - 24; wrap: true }
        Label { id: stamp; x: bubble.width - width - 12; y: words.y + words.height + 2; size: Theme.caption; muted: true }
    }
}
