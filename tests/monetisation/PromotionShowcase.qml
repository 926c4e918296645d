// Room for all sixteen promotion banners at once.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Canvas {
    referenceSize: Qt.size(700, 1400)
    z: Layer.System

    Backdrop {}
    Cells {
        anchors.centerIn: parent
        width: 1080
        columns: 3

        Repeater {
            model: 16

            Item { objectName: "promotionPlace"; height: 84; implicitHeight: 84 }
        }
    }
}
