// A square that shows an illustration or a glyph, whichever is named.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Item {
    id: symbol

    property string glyph
    property string picture
    property real size: 24
    property alias color: icon.color

    implicitWidth: size
    implicitHeight: size

    Icon {
        id: icon
        anchors.centerIn: parent
        name: symbol.glyph
        size: symbol.size
    }
    Picture {
        anchors.fill: parent
        visible: symbol.picture !== ""
        source: symbol.picture
        fillMode: Picture.Fit
    }
}
