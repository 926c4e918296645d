// A scrolling grid of theme options.
import QtQuick
import Rendello
import Rendello.Widgets

ScrollArea {
    id: grid

    property alias model: options.model
    property alias delegate: options.delegate
    property alias columns: cells.columns
    property alias aspect: cells.aspect
    property alias columnSpacing: cells.columnSpacing
    // Room after the last row; a grid that fits as it is does not scroll.
    property real tail: 0

    contentHeight: cells.height + 2 * padding + (cells.height + 2 * padding > height ? tail : 0)

    Cells {
        id: cells
        spacing: 4
        aspect: 1

        Repeater { id: options }
    }
}
