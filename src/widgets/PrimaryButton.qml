// The one action that a screen or a dialog is there for.
import QtQuick
import Rendello.Widgets

Button {
    color: Theme.button
    lip: 4
}
