// Plain, wrapping text on a sheet.
import QtQuick

Text {
    color: SheetStyle.ink
    font.family: "Inter"
    font.pixelSize: 14
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
