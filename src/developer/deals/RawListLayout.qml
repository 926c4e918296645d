import QtQuick
import Rendello
import Rendello.Widgets

RawList {
    id: row

    component Figure: Label { width: row.width / 5; height: row.height; size: Theme.caption; centered: true }

    width: parent ? parent.width : 0
    height: 26

    Rectangle {
        id: background

        property bool dark

        anchors.fill: parent
        color: Theme.alpha(Theme.shade, dark ? 0.12 : 0.03)
    }
    Row {
        Figure { id: idText; bold: true }
        Figure { id: totText_3 }
        Figure { id: percWonText_3 }
        Figure { id: totText_1 }
        Figure { id: percWonText_1 }
    }
}
