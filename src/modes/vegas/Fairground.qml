// The scenery of the Vegas menu. Its large pictures take memory only while it is shown.
import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

Item {
    id: fair

    // Of the words on the sign.
    property string language: "en"
    // The height above the lawn that nothing in front covers; the big tent shrinks to it.
    property real headroom
    readonly property bool wide: Display.aspect >= 1.45
    readonly property real lawnHeight: !Display.landscape ? 110 : wide ? 70 - Math.abs(Display.aspect - 2) * 60 : 70

    function art(name) {
        return visible ? "Vegas/" + name : ""
    }

    // Stands on the lawn, `offset` to the right of the middle.
    component Attraction: Picture {
        property string name
        property real offset

        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: offset }
        anchors { bottom: terrain.top; bottomMargin: -12 }
        source: fair.art(name)
    }

    anchors.fill: parent

    InputBlocker {}
    Picture {
        anchors.fill: parent
        source: fair.art(Display.landscape ? "cieloLandscape" : "cieloTile")
        fillMode: Picture.Stretch
    }
    Attraction { name: "nuvoleBg_2"; offset: 110 - fair.width / 2; width: 300; height: 120; anchors.bottomMargin: 0 }
    Attraction { name: "nuvoleBg_1"; offset: fair.width / 2 - 110; width: 300; height: 120; anchors.bottomMargin: 0 }
    SpawnCloudLayout { width: parent.width; height: terrain.y - 120 }
    AnimMongolfieraLayout { x: parent.width - width - 16; y: Display.landscape ? 84 : 64; width: 48; height: 58 }

    Picture {
        id: terrain
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: fair.lawnHeight
        source: fair.art("terreno")
        fillMode: Picture.Stretch

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; topMargin: 6 }
            width: 200
            source: fair.art("path")
            fillMode: Picture.Stretch
        }
    }
    AnimRuotaLayout {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: terrain.top; bottomMargin: -16 }
        anchors.horizontalCenterOffset: !Display.landscape ? -167 : fair.wide ? -400 : -285
        width: Display.landscape ? 220 : 176
    }
    Attraction {
        name: "alberi"
        visible: Display.landscape || !fair.wide
        offset: !Display.landscape ? 266 : fair.wide ? 223 : 156
        width: 110
        height: 100
    }
    Attraction {
        name: "tendaPiccola"
        visible: Display.landscape || !fair.wide
        offset: !Display.landscape ? -250 : fair.wide ? -266 : -211
        width: 125
        height: 100
    }
    Attraction {
        name: "giostra"
        offset: !Display.landscape ? 155 : fair.wide ? 366 : 285
        width: Display.landscape ? 170 : 136
        height: width * 160 / 170
    }
    Attraction {
        name: "tendone"
        width: height * 1.25
        height: Math.max(140, Math.min(200, fair.headroom))

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            anchors.bottomMargin: Math.max(8, Math.min(parent.height * 0.36, fair.headroom - height))
            width: parent.width * 0.84
            height: width * 130 / 320
            source: fair.art("targa")

            AnimLightVegasLayout { anchors.fill: parent; source: fair.art("targaHighlight") }
            Picture { anchors.fill: parent; source: fair.art("scrittaLunaPark_" + fair.language) }
        }
    }
    Attraction { name: "siepe"; offset: -140; width: 160; height: 32; anchors.bottomMargin: -26 }
    Attraction { name: "siepe"; offset: 140; width: 160; height: 32; anchors.bottomMargin: -26 }
}
