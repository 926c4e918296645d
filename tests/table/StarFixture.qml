import QtQuick
import Rendello
import Rendello.Engine

Canvas {
    Rect {
        id: star

        anchoredPosition: Qt.point(50, 40)
        sizeDelta: Qt.size(40, 40)

        StarAnimation {
            endPos: 100
            speed: 2
            delay: 0.5
            fixPosX: 30
            fixPosY: 10
        }
    }
}
