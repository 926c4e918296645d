import QtQuick
import QtQuick.Layouts
import Rendello.Platform

ShareSheet {
    id: share

    SheetFrame {
        glyph: "share"
        title: share.Translate("SHEET_SHARE_TITLE")
        message: share.Translate("SHEET_SHARE_MESSAGE")
        action: share.Translate("SHEET_COPY")
        onConfirmed: share.Copy()

        SheetBox {
            Layout.fillWidth: true
            implicitHeight: preview.implicitHeight
            color: SheetStyle.well

            SheetText { id: preview; width: parent.width; padding: 12; text: share.text; maximumLineCount: 8; elide: Text.ElideRight }
        }
    }
}
