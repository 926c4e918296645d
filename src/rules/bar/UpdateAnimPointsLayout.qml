import QtQuick
import Rendello
import Rendello.Widgets

UpdateAnimPoints {
    id: root

    property int value

    Label {
        id: floatingPoints
        x: -width / 2
        text: (root.value > 0 ? "+" : "") + root.value
        size: Theme.title
        bold: true
        color: root.value < 0 ? Theme.light : Theme.gold
        style: Text.Outline
        styleColor: Theme.alpha(Theme.shade, 0.6)
    }

    ParallelAnimation {
        running: true
        onFinished: root.OnEndAnimPoints()

        NumberAnimation { target: floatingPoints; property: "y"; from: -24; to: -120; duration: 900 }
        NumberAnimation { target: floatingPoints; property: "opacity"; to: 0; duration: 900; easing.type: Easing.InCubic }
    }
}
