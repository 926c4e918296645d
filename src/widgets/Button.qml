// The ordinary button: a text, with a glyph or a picture before it and a price in coins after it when given.
import QtQuick
import Rendello.Widgets

Pressable {
    id: control

    property string glyph
    property string picture
    property string price
    property int size: Theme.body

    color: Ground.raised
    radius: Math.min(height * 0.3, 22)
    elevation: color.a < 1 ? 0 : 1
    lip: color.a < 1 ? 0 : 3
    glossy: color.a === 1
    horizontalPadding: 14
    bottomPadding: lip
    implicitHeight: 48

    contentItem: Item {
        implicitWidth: Math.ceil(row.extras + caption.implicitWidth)

        Row {
            id: row

            readonly property real extras: (lead.active ? lead.width + spacing : 0)
                                           + (cost.active ? cost.width + spacing : 0)

            anchors.centerIn: parent
            spacing: Theme.gap

            Loader {
                id: lead
                anchors.verticalCenter: parent.verticalCenter
                active: control.glyph !== "" || control.picture !== ""
                visible: active
                sourceComponent: Symbol {
                    glyph: control.glyph
                    picture: control.picture
                    size: control.size * (control.picture ? 1.8 : 1.4)
                }
            }
            Label {
                id: caption
                width: Math.min(Math.ceil(implicitWidth), control.availableWidth - row.extras)
                height: control.availableHeight
                visible: control.text !== ""
                text: control.text
                size: control.size
                bold: true
                centered: true
                fit: true
            }
            Loader {
                id: cost
                anchors.verticalCenter: parent.verticalCenter
                active: control.price !== ""
                visible: active
                sourceComponent: CoinAmount {
                    text: control.price
                    size: control.size
                }
            }
        }
    }
}
