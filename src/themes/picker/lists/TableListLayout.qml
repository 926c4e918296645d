// The table tab: plain colours, patterns to lay over them, and animated scenes.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

TableListTheme {
    id: list

    // The skins use the first three.
    readonly property var colors: [
        "#15A975", "#1E6FB5", "#8E2F4F", "#0B6B45", "#4C9A3F", "#6B7F32", "#0E8C8C",
        "#2A9BC7", "#173E73", "#4A54B8", "#7452B0", "#42265F", "#B84A92", "#D0708A",
        "#C23B3B", "#6E1420", "#D3722E", "#B8902E", "#7A5236", "#5C6B7A", "#20242C"
    ]
    // On these, patterns and suit marks are dark; on all others, white.
    readonly property var lightColors: [0, 4, 7, 13, 16, 17]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            color: parent.Ground.well

            component SubTab: Tab {
                color: checked ? Theme.tab : "transparent"
            }

            SubTab { id: btColor; onClicked: list.PressBtSelect("COLORS") }
            SubTab { id: btPattern; onClicked: list.PressBtSelect("PATTERN") }
            SubTab { id: btPictures; onClicked: list.PressBtSelect("PICTURES") }
        }
        OptionGrid {
            id: scrollColors
            columns: Display.landscape ? (Display.aspect > 2 ? 9 : 7) : Display.aspect > 2 ? 5 : 6
            model: list.needed ? list.colors.length : 0
            delegate: ButtonStyleTableColor {
                id: colorOption
                objectName: "color" + index
                value: index
                color: list.colors[index]
                stylePatternColor: list.lightColors.includes(index) ? 0 : 1
                styleSeedTableColor: list.lightColors.includes(index) ? 0 : 1

                OptionFace {
                    radius: width / 2

                    Box {
                        anchors.fill: parent
                        radius: width / 2
                        color: colorOption.color
                        endColor: Qt.darker(color, 1.15)
                        borderColor: Theme.alpha(Theme.light, 0.35)
                        borderWidth: 1.5
                    }
                }
            }
        }
        OptionGrid {
            id: scrollPattern
            visible: false
            columns: Display.landscape ? 6 : 4
            model: list.needed ? 11 : 0
            delegate: ButtonStyleTablePattern {
                objectName: "tablePattern" + index
                value: index

                OptionFace {
                    PatternSwatch { pattern: index; color: list.colors[3] }
                }
            }
        }
        OptionGrid {
            id: scrollPictures
            visible: false
            columns: !Display.landscape && Display.aspect > 2 ? 2 : 3
            aspect: Display.landscape && Display.aspect >= 1.5 ? Display.aspect - 0.25 : columns === 2 ? 1.5 : 1
            model: list.needed ? 6 : 0
            delegate: ButtonStyleTableAnim {
                id: sceneOption
                objectName: "scene" + index
                value: index
                styleSeedTableColor: 1

                OptionFace {
                    Picture {
                        anchors.fill: parent
                        source: "PreviewThemes/AnimBackground/previewAnim_" + index
                        fillMode: Picture.Cover
                        radius: 10
                    }
                    Box {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
                        height: 22
                        radius: 7
                        color: Theme.scrim

                        Title { text: sceneOption.title; size: Theme.caption; anchors.margins: 2 }
                    }
                }
            }
        }
    }
}
