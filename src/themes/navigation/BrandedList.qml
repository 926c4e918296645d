// The logo with a list of rows: above it in portrait, beside it in landscape.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

GridLayout {
    id: root

    default property alias rows: cells.data
    // Shown under the logo.
    property alias note: notePlace.data
    readonly property real listHeight: cells.height + 2 * scroller.padding

    anchors.fill: parent
    columns: Display.landscape ? 2 : 1
    columnSpacing: Theme.margin

    ColumnLayout {
        id: notePlace
        Layout.preferredWidth: 2
        Layout.maximumHeight: 260

        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            source: height < 100 ? "LogoIntro/wordmark" : "LogoIntro/Logo-internazionale"
        }
    }
    ScrollArea {
        id: scroller
        Layout.preferredWidth: cells.count > 5 ? 5 : 3
        Layout.preferredHeight: Math.min(root.listHeight, root.height)
        Layout.fillHeight: false
        Layout.alignment: Display.landscape ? Qt.AlignVCenter : Qt.AlignTop

        Cells {
            id: cells
            columns: Display.landscape && count > 5 ? 2 : 1
        }
    }
}
