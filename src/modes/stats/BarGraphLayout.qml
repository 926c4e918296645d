import QtQuick
import Rendello
import Rendello.Widgets

BarGraph {
    implicitWidth: 160
    implicitHeight: 40

    Label {
        id: topText
        anchors { left: parent.left; right: insideText.left; baseline: insideText.baseline }
        size: Theme.caption
        muted: true
    }
    Label { id: insideText; anchors.right: parent.right; bold: true }
    ProgressBar { id: barImg; anchors.bottom: parent.bottom; width: parent.width; color: Theme.graph2 }
}
