// The pair of round buttons with which an offer in a list is declined or accepted.
import QtQuick
import Rendello.Widgets

Row {
    id: pair

    signal accepted
    signal denied

    spacing: Theme.gap

    IconButton { id: btDenied; glyph: "close"; onClicked: pair.denied() }
    IconButton { id: btAccept; glyph: "check"; color: Theme.positive; onClicked: pair.accepted() }
}
