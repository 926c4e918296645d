import QtQuick
import Rendello
import Rendello.Widgets

BarLoading {
    width: 220
    height: 40

    ProgressBar { id: imgBar; width: parent.width }
    Label { id: textPerc; anchors.bottom: parent.bottom; width: parent.width; bold: true; centered: true }
}
