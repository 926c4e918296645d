// A row that leads somewhere: a symbol, a text and a chevron.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

ListRow {
    id: control

    property string glyph
    property string picture
    property string trailingGlyph: "chevron_right"

    verticalPadding: 2

    Symbol {
        Layout.preferredWidth: 44
        Layout.preferredHeight: 44
        glyph: control.glyph
        picture: control.picture
        color: Ground.accent
        size: 28
    }
    Label {
        Layout.fillWidth: true
        text: control.text
        bold: true
        fit: true
    }
    Icon {
        name: control.trailingGlyph
        color: Ground.muted
    }
}
