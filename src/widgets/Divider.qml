// A hairline between two rows.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Ground.line
}
