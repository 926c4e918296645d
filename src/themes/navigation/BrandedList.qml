// The logo with a list of rows: above it in portrait, beside it in landscape.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

Item {
    id: root

    default property alias rows: cells.data
    // Shown under the logo.
    property alias note: brand.data

    anchors.fill: parent

    ColumnLayout {
        id: brand
        width: Display.landscape ? cells.x - Theme.margin : Math.min(root.width, 340)
        height: Math.min(Display.landscape ? root.height : root.height - cells.height - Theme.gap, 260)
        x: Display.landscape ? 0 : (root.width - width) / 2
        y: Display.landscape ? (root.height - height) / 2 : (root.height - cells.height - height) / 3

        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: height < 100 ? "LogoIntro/wordmark" : "LogoIntro/Logo-internazionale"
        }
    }
    Cells {
        id: cells

        readonly property int lines: Math.max(1, Math.ceil(count / columns))
        // Lower than usual where that is what it takes to show every row.
        readonly property real rowHeight: Math.min(64, (root.height - (Display.landscape ? 0 : 72)) / lines - spacing)

        x: root.width - width
        y: Display.landscape ? (root.height - height) / 2 : brand.y + brand.height + Theme.gap
        width: root.width * (!Display.landscape ? 1 : columns > 1 ? 0.72 : 0.52)
        columns: Display.landscape && count > 5 ? 2 : 1
        aspect: (width - spacing * (columns - 1)) / columns / rowHeight
    }
}
