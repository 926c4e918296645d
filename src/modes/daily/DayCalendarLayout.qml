import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

DayCalendar {
    id: slot

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1

    Pressable {
        id: button

        property bool won: false

        anchors.fill: parent
        visible: text !== ""
        topInset: 2
        bottomInset: 2
        leftInset: 2
        rightInset: 2
        radius: 11
        elevation: checked ? 1.5 : 0
        color: checked ? Theme.button : won ? Theme.tab : enabled ? slot.Ground.well : "transparent"
        glossy: checked
        opacity: enabled ? 1 : 0.35
        onClicked: slot.OnPressButtonDay()

        Label {
            anchors.centerIn: parent
            visible: !button.won
            text: button.text
            bold: true
        }
        Illustration {
            anchors.centerIn: parent
            visible: button.won
            source: "Icons/crown"
            size: Math.min(parent.width, parent.height) * 0.66
        }
    }
}
