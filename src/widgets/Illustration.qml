// A square picture that takes its size in a layout.
import QtQuick
import QtQuick.Layouts
import Rendello.Engine
import Rendello.Widgets

Picture {
    property real size: 48

    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
    Layout.alignment: Qt.AlignCenter
    fillMode: Picture.Fit
}
