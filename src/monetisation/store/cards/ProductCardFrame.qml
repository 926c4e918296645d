// What the product cards share: a heading, and under it one child that scrolls if it must.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

ColumnLayout {
    id: frame

    default property alias content: scroller.content
    property alias picture: piece.source
    // One or two Labels.
    property alias heading: headingPlace.data
    readonly property bool landscape: width > height

    anchors.fill: parent
    spacing: Theme.gap

    data: [
        RowLayout {
            Layout.topMargin: frame.landscape ? 0 : Theme.gap
            Layout.bottomMargin: Layout.topMargin
            Layout.leftMargin: Theme.gap
            spacing: Theme.margin

            Showpiece { id: piece; size: frame.landscape ? 48 : 84 }
            ColumnLayout { id: headingPlace; spacing: 2 }
        },
        ScrollArea { id: scroller }
    ]
}
