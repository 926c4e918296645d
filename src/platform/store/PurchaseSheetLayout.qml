import QtQuick
import QtQuick.Layouts
import Rendello.Platform

PurchaseSheet {
    id: purchase

    required property string titleKey
    required property string price

    SheetFrame {
        glyph: "shopping_bag"
        title: purchase.Translate("SHEET_PURCHASE_TITLE")
        message: purchase.Translate("SHEET_PURCHASE_MESSAGE")
        action: purchase.Translate("SHEET_BUY")
        onConfirmed: purchase.Confirm()

        SheetBox {
            Layout.fillWidth: true
            implicitHeight: 64
            color: SheetStyle.well

            RowLayout {
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }

                SheetText { Layout.fillWidth: true; text: purchase.Translate(purchase.titleKey); font.pixelSize: 15 }
                SheetText { text: purchase.price; font.pixelSize: 18; font.weight: Font.Bold }
            }
        }
    }
}
