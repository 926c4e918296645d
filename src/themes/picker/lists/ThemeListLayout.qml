// The styles tab: a strip of colour styles above a grid of patterns for the menus.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ThemeListTheme {
    id: list

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        SectionLabel { id: labelTheme }
        ScrollArea {
            id: stripTheme
            horizontal: true

            Row {
                spacing: 2

                Repeater {
                    model: list.needed ? 10 : 0

                    ButtonStyleUI {
                        id: option
                        objectName: "style" + index
                        value: index
                        width: 78
                        height: 92

                        // A style is told by its own colours; its frame alone marks the chosen one.
                        OptionFace {
                            ticked: false

                            Box {
                                anchors.fill: parent
                                radius: 10
                                color: option.sample.top ?? Theme.shade
                                endColor: option.sample.bottom ?? Theme.shade
                                borderColor: Theme.alpha(Theme.light, 0.25)
                                borderWidth: 1

                                Column {
                                    x: 11
                                    y: 12
                                    spacing: 4

                                    Box { width: 48; height: 22; radius: 6; color: option.sample.panel ?? Theme.shade }
                                    Row {
                                        spacing: 4

                                        Box { width: 30; height: 14; radius: 5; color: option.sample.button ?? Theme.shade }
                                        Box { width: 14; height: 14; radius: 7; color: option.sample.tab ?? Theme.shade }
                                    }
                                }
                                Title {
                                    anchors.margins: 3
                                    anchors.topMargin: 54
                                    text: option.sample.name ?? ""
                                    size: 11
                                }
                            }
                        }
                    }
                }
            }
        }
        SectionLabel { id: labelPattern; Layout.topMargin: 4 }
        OptionGrid {
            id: gridPattern
            columns: Display.landscape ? 7 : Display.aspect > 2 ? 4 : 5
            model: list.needed ? 11 : 0
            delegate: ButtonStylePatternUI {
                objectName: "menuPattern" + index
                value: index

                OptionFace {
                    PatternSwatch { pattern: index; color: Theme.backdropTop }
                }
            }
        }
    }
}
