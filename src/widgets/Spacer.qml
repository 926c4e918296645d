// Takes up the spare room of a row or column layout.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: !Layout.fillWidth
}
