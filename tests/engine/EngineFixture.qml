import QtQuick
import QtQuick.Controls
import Rendello.Engine
import Rendello.Tests

Fixture {
    id: fixture

    property int ticks: 0
    property real slid: 0

    blocksInput: true

    Motion { id: motion; target: fixture; closedOffset: Qt.point(0, 40) }
    Timer { interval: 500; repeat: true; running: true; onTriggered: ++fixture.ticks }
    NumberAnimation on slid { from: 0; to: 100; duration: 1000 }

    Text { id: title; text: "unset" }
    Rectangle { id: frame; y: 300; width: 40; height: 40; border.width: 2 }
    Button { id: button; y: 40; text: "Press" }
    Button { id: breaker; x: 200; onClicked: fixture.Break() }
    TextField { id: field; y: 100; width: 200 }
    Rect { id: corner; anchorMin: Qt.point(1, 0); anchorMax: Qt.point(1, 0); pivot: Qt.point(1, 0); sizeDelta: Qt.size(50, 30) }
    Picture { id: picture; y: 200; width: 100; height: 100 }
    Item { id: group; Part {} }
    ClipPlayer { id: player; Clip { id: once; name: "once"; duration: 2 } }
    MouseArea { id: cover; anchors.fill: parent; visible: false }
}
