// The ground that shows while one menu fades into the next.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Canvas {
    z: Layer.Backdrop

    Backdrop {}
}
