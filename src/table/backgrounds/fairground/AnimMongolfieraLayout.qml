import QtQuick
import Rendello.Engine
import Rendello

AnimMongolfiera {
    width: 60
    height: 72

    Rect {
        id: rectImage

        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)

        Picture {
            id: image

            anchors.fill: parent
            source: "Vegas/mongolfiera"
        }
    }
}
