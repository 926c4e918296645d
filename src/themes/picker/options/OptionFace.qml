// The face of the theme option that it lies in: a frame that lights up, and unless `ticked` is false gets a tick, when
// the option is chosen. Its children fill the frame.
import QtQuick
import Rendello
import Rendello.Widgets

Pressable {
    id: face

    default property alias content: inside.data
    readonly property ThemeOption option: parent as ThemeOption
    readonly property bool chosen: option !== null && option.selected
    readonly property real innerRadius: Math.max(radius - padding, 0)
    property bool ticked: true

    anchors.fill: parent
    radius: 14
    padding: 4
    elevation: 0
    color: chosen ? Theme.button : "transparent"
    onClicked: option.OnPress()

    contentItem: Item {
        id: inside
        Ground.paint: Theme.panel
    }

    data: Badge {
        visible: face.chosen && face.ticked
        anchors.margins: -2
        implicitWidth: 22
        implicitHeight: 22
        color: Theme.positive

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 15
        }
    }
}
