// A balance on a dark pill, by default the piggy bank's. Its picture hops whenever the number changes.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Box {
    property alias text: amount.text
    property alias picture: icon.source
    // Where thrown coins land.
    readonly property point slot: Qt.point(icon.x + icon.width / 2, height / 2)

    Layout.alignment: Qt.AlignCenter
    implicitWidth: Math.max(112, amount.implicitWidth + 68)
    implicitHeight: 36
    radius: height / 2
    color: Theme.topBar

    Illustration {
        id: icon
        x: -2
        anchors.verticalCenter: parent.verticalCenter
        source: "Icons/piggy"
        size: 46

        NumberAnimation on scale { id: hop; running: false; from: 1.2; to: 1; duration: 150 }
    }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: 46; rightMargin: 14 }
        bold: true
        centered: true
        onTextChanged: hop.restart()
    }
}
