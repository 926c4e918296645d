// A large button with an illustration above its caption.
import QtQuick
import Rendello.Widgets

Pressable {
    id: control

    property string glyph
    property string picture
    property int size: Theme.body

    implicitWidth: 112
    implicitHeight: 112
    radius: 20
    lip: color.a < 1 ? 0 : 4
    glossy: color.a === 1
    padding: 6
    bottomPadding: padding + lip

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -caption.height / 2
            glyph: control.glyph
            picture: control.picture
            color: Ground.accent
            size: Math.min(parent.width, parent.height - caption.height) * (control.picture ? 0.9 : 0.6)
        }
        Label {
            id: caption
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.text ? control.size * 1.5 : 0
            text: control.text
            size: control.size
            bold: true
            centered: true
            fit: true
        }
    }
}
