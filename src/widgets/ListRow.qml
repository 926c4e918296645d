// One row of a list: a pressable panel whose children stand side by side.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Pressable {
    default property alias content: row.data

    Layout.fillWidth: true
    implicitHeight: Math.max(64, row.implicitHeight + topPadding + bottomPadding)
    horizontalPadding: 12
    verticalPadding: Theme.gap
    radius: 14
    elevation: color.a < 1 ? 0 : 1.5
    spacing: 12

    contentItem: RowLayout {
        id: row
        spacing: parent.spacing
    }
}
