// A rounded surface. The software renderer draws a scaled Rectangle's corners blocky, and OpenGL a Shape's jagged, so
// each gets the one that it draws well.
import QtQuick
import QtQuick.Shapes
import Rendello.Platform

Item {
    id: box

    property color color: SheetStyle.paper
    property color borderColor: "transparent"
    property real radius: 10
    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software

    component Corner: PathArc {
        radiusX: Math.abs(relativeX)
        radiusY: Math.abs(relativeY)
    }

    Rectangle {
        anchors.fill: parent
        visible: !box.software
        color: box.color
        radius: box.radius
        border.color: box.borderColor
        border.width: box.borderColor.a > 0 ? 1.5 : 0
    }
    Shape {
        anchors.fill: parent
        visible: box.software

        ShapePath {
            fillColor: box.color
            strokeColor: box.borderColor
            strokeWidth: 1.5
            startX: box.radius

            PathLine { x: box.width - box.radius; y: 0 }
            Corner { relativeX: box.radius; relativeY: box.radius }
            PathLine { x: box.width; y: box.height - box.radius }
            Corner { relativeX: -box.radius; relativeY: box.radius }
            PathLine { x: box.radius; y: box.height }
            Corner { relativeX: -box.radius; relativeY: -box.radius }
            PathLine { x: 0; y: box.radius }
            Corner { relativeX: box.radius; relativeY: -box.radius }
        }
    }
}
