import QtQuick
import Rendello.Engine
import Rendello

AnimCloud {
    Rect {
        id: rect

        sizeDelta: Qt.size(80, 40)

        Picture {
            id: img

            anchors.fill: parent
            source: "Vegas/nuvola"
            opacity: 0.6
        }
    }
}
