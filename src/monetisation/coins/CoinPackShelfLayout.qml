// Two packs over three, or all five side by side when there is room.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

CoinPackShelf {
    id: shelf

    property color tileColor: Theme.panel
    property real tileHeight: 190
    readonly property bool oneRow: width > 520

    signal picked(string value)

    component Tile: CoinPackTileLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: shelf.tileHeight
        Layout.preferredWidth: Layout.columnSpan
        Layout.columnSpan: 2
        color: shelf.tileColor
        onPicked: value => shelf.picked(value)
    }

    implicitHeight: grid.y + grid.implicitHeight

    GridLayout {
        id: grid

        y: 12
        width: parent.width
        columns: shelf.oneRow ? 10 : 6
        columnSpacing: Theme.gap
        rowSpacing: Theme.margin

        Tile { value: "small"; picture: "Icons/pack_small"; Layout.columnSpan: shelf.oneRow ? 2 : 3 }
        Tile { value: "mistery"; picture: "Icons/pack_mystery"; Layout.columnSpan: shelf.oneRow ? 2 : 3 }
        Tile { value: "medium"; picture: "Icons/pack_medium" }
        Tile { value: "big"; picture: "Icons/pack_big" }
        Tile {
            value: "huge"
            picture: "Icons/pack_huge"

            Chip { id: textDiscount; anchors.horizontalCenter: parent.horizontalCenter; y: -12; size: 11; color: Theme.danger }
        }
    }
}
