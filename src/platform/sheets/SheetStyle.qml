// The sheets' colours and measures. They stand for the system's own windows, so the game's styles do not reach them.
pragma Singleton
import QtQuick

QtObject {
    readonly property color scrim: "#B3101418"
    readonly property color paper: "#FFFFFF"
    readonly property color well: "#EEF1F5"
    readonly property color line: "#C3CAD4"
    readonly property color ink: "#1B2027"
    readonly property color muted: "#59626E"
    readonly property color accent: "#2459D1"
    readonly property color notice: "#FFF0C2"
    readonly property color noticeInk: "#6B4A00"

    readonly property int gap: 8
    readonly property int margin: 20
    readonly property int touch: 44
}
