import QtQuick
import Rendello
import Rendello.Widgets

StarLevel {
    id: star

    // "dayMenu" or "popUpEndGame".
    property string idPosition: "dayMenu"
    readonly property color colorActive: Theme.tab
    readonly property color colorNotActive: idPosition === "dayMenu" ? Theme.panel : Theme.topBar

    width: idPosition === "dayMenu" ? 28 : 40
    height: width

    Box {
        id: imgBack

        property bool lit: false

        anchors.fill: parent
        radius: width / 2
        color: lit ? star.colorActive : star.colorNotActive

        Illustration {
            anchors.centerIn: parent
            source: imgBack.lit ? "Icons/star_on" : "Icons/star_off"
            size: parent.width * 0.8
        }
    }
}
