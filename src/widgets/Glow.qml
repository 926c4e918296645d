// A soft pool of light to put behind a prize or a logo; with rays it is a sunburst.
import QtQuick
import Rendello.Engine
import Rendello.Widgets

Picture {
    property bool rays: false

    source: rays ? "Interface/rays" : "Interface/glow"
    color: Theme.alpha(Theme.gold, 0.6)
    fillMode: Picture.Stretch
}
