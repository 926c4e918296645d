// The opponent of a match, as the action bar shows them: the children stand in a row on a dark plate.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Box {
    default property alias content: row.data

    height: 48
    radius: height / 2
    color: Theme.topBar
    borderColor: Theme.alpha(Theme.light, 0.22)
    borderWidth: 1

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 12
        spacing: Theme.gap
    }
}
