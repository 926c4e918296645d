import QtQuick
import Rendello
import Rendello.Widgets

ThumbAvatar {
    Pressable {
        id: button
        anchors.fill: parent
        color: "transparent"
        radius: width / 2

        Box {
            id: imageCornice
            anchors { fill: parent; margins: button.checked ? -2 : 2 }
            radius: width / 2
            color: button.checked ? Theme.gold : Theme.light
        }
        Avatar { id: imageAvatar; anchors.centerIn: parent; size: parent.width - 8; ringColor: "transparent" }
        Illustration { id: markPremium; x: -3; y: -4; size: 24; rotation: -25; source: "Icons/crown"; visible: false }
        Box {
            anchors { right: parent.right; bottom: parent.bottom; margins: -2 }
            width: 22
            height: 22
            radius: 11
            visible: button.checked
            color: Theme.gold

            Icon { anchors.centerIn: parent; name: "check"; size: 16 }
        }
    }
}
