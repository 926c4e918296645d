// Scrolls its one child (Cells, a ColumnLayout, or a Row when horizontal) by drag and by wheel. When the child is an
// empty Cells, it shows why.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Flickable {
    id: area

    default property Item content
    property bool horizontal: false
    // Room around the content, so that shadows are not cut off.
    property real padding: 4
    property string emptyText
    property string emptyPicture
    property bool empty: content instanceof Cells && content.count === 0

    function scrollBy(distance) {
        cancelFlick()
        if (horizontal)
            contentX = Math.max(0, Math.min(contentX + distance, contentWidth - width))
        else
            contentY = Math.max(0, Math.min(contentY + distance, contentHeight - height))
    }

    Layout.fillWidth: true
    Layout.fillHeight: !horizontal
    Layout.leftMargin: -padding
    Layout.rightMargin: -padding
    implicitHeight: horizontal ? holder.height + 2 * padding : 0
    contentWidth: horizontal ? holder.width + 2 * padding : width
    contentHeight: horizontal ? height : holder.height + 2 * padding
    flickableDirection: horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    flickableData: [
        Item {
            id: holder
            x: area.padding
            y: area.padding
            width: area.horizontal && area.content ? area.content.width : area.width - 2 * area.padding
            height: area.content ? area.content.height : 0
            children: area.content ? [area.content] : []
        },
        Binding {
            target: area.content
            property: "width"
            value: area.width - 2 * area.padding
            when: !area.horizontal
        },
        WheelHandler {
            acceptedDevices: PointerDevice.AllDevices
            onWheel: wheel => area.scrollBy(-0.6 * wheel.angleDelta.y)
        },
        Box {
            readonly property real share: area.horizontal ? area.visibleArea.widthRatio : area.visibleArea.heightRatio

            parent: area
            x: area.horizontal ? area.visibleArea.xPosition * area.width : area.width - width
            y: area.horizontal ? area.height - height : area.visibleArea.yPosition * area.height
            width: area.horizontal ? share * area.width : 3
            height: area.horizontal ? 3 : share * area.height
            visible: share < 0.995
            radius: 1.5
            color: Theme.alpha(area.Ground.ink, 0.35)
        },
        Loader {
            parent: area
            anchors.centerIn: parent
            width: Math.min(area.width - 2 * Theme.margin, 320)
            active: area.empty && area.emptyText !== ""
            sourceComponent: EmptyState {
                text: area.emptyText
                picture: area.height > 180 ? area.emptyPicture : ""
            }
        }
    ]
}
