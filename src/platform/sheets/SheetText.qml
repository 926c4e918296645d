// Plain, wrapping text on a sheet.
import QtQuick
import Rendello.Platform

Text {
    color: SheetStyle.ink
    font.family: "Inter"
    font.pixelSize: 14
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
