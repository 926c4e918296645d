import QtQuick
import Rendello
import Rendello.Engine

Canvas {
    property string language: "en"

    Picture {
        anchors.fill: parent
        fillMode: Picture.Stretch
        source: "Vegas/cieloTile"
    }

    SpawnCloudLayout {
        anchors.fill: parent
    }

    AnimMongolfieraLayout {
        x: 40
        y: 190
    }

    AnimRuotaLayout {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    Picture {
        width: 320
        height: 130
        source: "Vegas/targa"

        Picture {
            anchors.fill: parent
            source: "Vegas/scrittaLunaPark_" + language
        }

        AnimLightVegasLayout {
            anchors.fill: parent
            source: "Vegas/targaHighlight"
        }
    }
}
