// A round button that shows only a glyph or a picture.
import QtQuick
import Rendello.Widgets

Pressable {
    id: control

    property string glyph
    property string picture
    property real size: Theme.touch
    // Without a face of its own, for use inside a row or a bar.
    property bool flat: false
    property color glyphColor: Ground.ink

    implicitWidth: size
    implicitHeight: size
    color: flat ? "transparent" : Ground.raised
    radius: height / 2
    elevation: color.a < 1 ? 0 : 1
    lip: color.a < 1 ? 0 : 2
    glossy: color.a === 1
    bottomPadding: lip

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            glyph: control.glyph
            picture: control.picture
            color: control.glyphColor
            size: Math.round(control.height * (control.picture ? 0.7 : 0.55))
        }
    }
}
