import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ButtonTable {
    id: root

    // Either a glyph of the icon font, or a white picture.
    property string glyph
    property string picture
    property bool counted: false

    signal clicked

    Pressable {
        id: button
        anchors.fill: parent
        color: root.vegas ? Theme.vegasRed : Theme.topBar
        radius: 12
        borderColor: root.vegas ? Theme.gold : Theme.alpha(Theme.light, 0.22)
        borderWidth: 1
        opacity: 1
        onClicked: root.clicked()

        Item {
            id: imgSymbol

            property color color: Theme.light

            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height - height - 12) / 2
            width: 26
            height: 26

            Icon { anchors.centerIn: parent; visible: root.glyph; name: root.glyph; size: 26; color: imgSymbol.color }
            Picture { anchors.fill: parent; source: root.picture; color: imgSymbol.color }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: imgSymbol.bottom
            width: parent.width - 4
            height: 12
            text: button.text
            size: 10
            minimumPixelSize: 8
            fit: true
            centered: true
        }
        Badge { id: go_CounterShuffle; visible: root.counted; implicitHeight: 19; size: 11; anchors.margins: -5 }
    }
}
