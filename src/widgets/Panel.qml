// The raised card that content lies on.
import QtQuick
import Rendello.Widgets

Box {
    color: Theme.panel
    radius: Theme.radius
    elevation: 3
}
