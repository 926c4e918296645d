import QtQuick
import Rendello.Engine
import Rendello.Platform

BannerView {
    id: view

    // Over the table and its bars, but never over a menu's or a dialog's buttons.
    z: Layer.TableBars + 1

    Rect {
        id: strip

        property bool adaptive: false

        visible: false

        Rectangle {
            objectName: "advert"
            anchors.centerIn: parent
            width: strip.adaptive ? view.width : strip.width
            height: strip.height
            color: SheetStyle.ink

            MouseArea { anchors.fill: parent }
            Row {
                anchors.centerIn: parent
                spacing: 12

                SheetText { text: "campaign"; color: SheetStyle.line; font.family: "Material Icons"; font.pixelSize: 24 }
                SheetText { id: message; height: 24; color: SheetStyle.line; font.pixelSize: 16; verticalAlignment: Text.AlignVCenter }
                SheetNotice { id: notice }
            }
        }
    }
}
