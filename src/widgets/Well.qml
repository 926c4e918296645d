// A sunken area, on a panel or on the backdrop.
import QtQuick
import Rendello.Widgets

Box {
    color: parent ? parent.Ground.well : Theme.shade
    radius: 12
}
