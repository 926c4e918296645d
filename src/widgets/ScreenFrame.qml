// A whole screen: the backdrop, the strip under the top bar's two buttons, and the area for its children.
import QtQuick
import Rendello.Widgets

Item {
    id: frame

    default property alias content: body.data
    // A Title.
    property alias title: titlePlace.data
    // One item that belongs with the title, such as the coins bar. It stands in the strip when there is room.
    property alias accessory: accessoryPlace.data
    property alias backdrop: ground.visible
    property real padding: 12
    property real maxContentWidth: width > height ? 860 : 520

    readonly property bool landscape: width >= height
    readonly property bool hasTitle: titlePlace.children.length > 0
    readonly property bool hasAccessory: accessoryPlace.children.length > 0
    readonly property bool accessoryBelow: hasAccessory && hasTitle && !landscape

    anchors.fill: parent

    Backdrop {
        id: ground
    }
    Item {
        id: body
        anchors.horizontalCenter: parent.horizontalCenter
        y: (frame.accessoryBelow ? accessoryPlace.y + accessoryPlace.height : strip.height) + frame.padding
        width: Math.min(frame.width - 2 * frame.padding, frame.maxContentWidth)
        height: frame.height - y - frame.padding
    }
    Box {
        id: strip
        width: parent.width
        height: Theme.barHeight
        color: Theme.topBar
        elevation: 2

        Item {
            id: titlePlace
            anchors.fill: parent
            // Centred on the strip, unless that leaves too little of it.
            anchors.leftMargin: strip.width - 2 * anchors.rightMargin >= 160 ? anchors.rightMargin : Theme.barHeight
            anchors.rightMargin: Theme.barHeight + Theme.gap + (frame.accessoryBelow ? 0 : accessoryPlace.width)
        }
        Item {
            id: accessoryPlace

            // How far it stands off its place for a while, as while it glides in from where another screen had it.
            property point glide

            x: frame.hasTitle && frame.landscape ? strip.width - Theme.barHeight - 4 - width : (strip.width - width) / 2
            y: frame.accessoryBelow ? strip.height + Theme.gap : (strip.height - height) / 2
            width: frame.hasAccessory ? children[0].width : 0
            height: frame.hasAccessory ? children[0].height : 0
            transform: Translate { x: accessoryPlace.glide.x; y: accessoryPlace.glide.y }
        }
    }
}
