// A round button in a corner of the top bar. A new glyph takes over from the old one over a motion, in step with the
// screen that asked for it, instead of changing a picture before that screen has begun to come in.
import QtQuick
import Rendello.Widgets

IconButton {
    id: button

    property string leavingGlyph
    property string shownGlyph
    property real swap: 1

    y: (Theme.barHeight - height) / 2
    color: Theme.mix(Theme.topBar, Theme.light, 0.14)
    lip: 0
    topInset: 3
    bottomInset: 3
    leftInset: 3
    rightInset: 3

    onGlyphChanged: {
        if (glyph === shownGlyph)
            return;
        leavingGlyph = shownGlyph;
        shownGlyph = glyph;
        swapIn.restart();
    }
    Component.onCompleted: shownGlyph = glyph

    NumberAnimation {
        id: swapIn
        target: button
        property: "swap"
        from: 0
        to: 1
        duration: Theme.motion
        easing.type: Easing.OutCubic
    }

    contentItem: Item {
        Symbol {
            anchors.centerIn: parent
            visible: button.swap < 1 && button.leavingGlyph !== ""
            opacity: 1 - button.swap
            scale: 1 - 0.2 * button.swap
            glyph: button.leavingGlyph
            color: button.glyphColor
            size: Math.round(button.height * 0.55)
        }
        Symbol {
            anchors.centerIn: parent
            opacity: button.swap
            scale: 0.8 + 0.2 * button.swap
            glyph: button.shownGlyph
            color: button.glyphColor
            size: Math.round(button.height * 0.55)
        }
    }
}
