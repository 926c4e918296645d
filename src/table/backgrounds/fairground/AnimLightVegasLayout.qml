import QtQuick
import Rendello.Engine
import Rendello

AnimLightVegas {
    property alias source: img.source
    property alias sprite: img.sprite
    property alias fillMode: img.fillMode
    property alias border: img.border

    Picture {
        id: img

        anchors.fill: parent
    }
}
