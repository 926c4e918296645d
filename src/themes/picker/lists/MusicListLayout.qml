// The music tab: silence and the eleven soundtracks.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

MusicListTheme {
    id: list

    readonly property var tracks: [
        { title: "", glyph: "music_off" },
        { title: "Morning Light", glyph: "wb_sunny" },
        { title: "Seaside Café", glyph: "local_cafe" },
        { title: "Music Box", glyph: "music_note" },
        { title: "Late Lounge", glyph: "local_bar" },
        { title: "Forest Path", glyph: "park" },
        { title: "Rainy Window", glyph: "umbrella" },
        { title: "Front Porch", glyph: "deck" },
        { title: "Island Breeze", glyph: "beach_access" },
        { title: "Paper Lanterns", glyph: "nights_stay" },
        { title: "Ocean Drift", glyph: "waves" },
        { title: "Carousel Waltz", glyph: "attractions" }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        SectionLabel { id: labelMusic }
        OptionGrid {
            id: gridMusic
            columns: Display.landscape ? 6 : Display.aspect > 2 ? 3 : 4
            aspect: columns === 6 ? 0.78 : columns === 3 ? 1.2 : 0.95
            model: list.needed ? list.tracks.length : 0
            delegate: ButtonStyleMusic {
                id: option
                objectName: "track" + index
                value: index
                title: list.tracks[index].title

                OptionFace {
                    Box {
                        anchors.fill: parent
                        radius: 10
                        color: index === 0 ? Theme.topBar : Qt.hsla((index * 0.27) % 1, 0.5, 0.3, 1)
                        endColor: Qt.darker(color, 1.35)

                        Icon {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -14
                            name: list.tracks[index].glyph
                            size: 28
                        }
                        Label {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
                            height: 32
                            text: option.title
                            size: Theme.caption
                            centered: true
                            wrapMode: Text.WordWrap
                            fit: true
                        }
                    }
                }
            }
        }
    }
}
