import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

ToastNotify {
    id: toast

    z: Layer.Toasts

    // Toasts stand still only briefly, so the motion is slow, and they are fully readable for most of it.
    Motion { id: openCloseMotion; duration: 0.9 }

    Rect {
        id: place

        Box {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 12 * (1 - opacity)
            width: testo.width + 2.5 * Theme.margin
            height: testo.height + 1.5 * Theme.margin
            opacity: Math.min(1, 6 * openCloseMotion.progress)
            radius: Math.min(height / 2, 24)
            color: Theme.topBar
            borderColor: Theme.alpha(Theme.light, 0.35)
            borderWidth: 1
            elevation: 4

            Label {
                id: testo
                anchors.centerIn: parent
                width: Math.min(Math.ceil(implicitWidth), toast.width - 5 * Theme.margin, 480)
                bold: true
                centered: true
                wrap: true
            }
        }
    }
}
