// A country's flag.
import QtQuick
import Rendello.Widgets

Illustration {
    readonly property bool pinned: parent !== null && parent.ringColor !== undefined

    size: pinned ? Math.max(20, parent.width * 0.4) : 28
    anchors.right: pinned ? parent.right : undefined
    anchors.bottom: pinned ? parent.bottom : undefined
    anchors.margins: -size / 6
}
