// Shows that something is being waited for. It turns only while it is seen.
import QtQuick
import Rendello.Widgets

Illustration {
    id: spinner

    // Off when code turns it.
    property bool running: true

    source: "Interface/spinner"
    color: Ground.accent
    size: 40

    NumberAnimation on rotation {
        running: spinner.running && spinner.visible
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
