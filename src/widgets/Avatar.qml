// A player's round picture in a ring. A Flag put inside it sits on its lower corner.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Illustration {
    id: avatar

    property color ringColor: Theme.light

    source: "Avatar/placeholder"
    fillMode: Picture.Cover
    radius: width / 2

    Box {
        anchors.fill: parent
        anchors.margins: -1
        radius: width / 2
        borderColor: avatar.ringColor
        borderWidth: Math.max(2, avatar.width / 24)
    }
}
