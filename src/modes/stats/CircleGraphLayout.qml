import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

CircleGraph {
    implicitWidth: 80
    implicitHeight: 80

    Picture {
        anchors.fill: parent
        source: "Interface/ring"
        color: Ground.line
    }
    Picture {
        id: coronaImg
        anchors.fill: parent
        source: "Interface/ring"
        color: Theme.graph1
        fillMethod: Picture.Radial
        fillAmount: 0
    }
    Row {
        anchors.centerIn: parent

        Label { id: insideText; size: Theme.title; bold: true }
        Label { anchors.baseline: insideText.baseline; text: "%"; size: Theme.caption; bold: true }
    }
}
