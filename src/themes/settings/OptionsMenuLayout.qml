// The options menu.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

OptionsMenu {
    id: menu

    readonly property real rowHeight: Math.floor(Math.max(Theme.touch, Math.min(60, landscape ? (height - 112) / 6 : (height - 350) / 7)))

    // A glyph and a text, followed by the row's children.
    component Setting: RowLayout {
        property alias glyph: icon.name
        property alias text: label.text

        spacing: 12

        Icon { id: icon; color: Ground.accent }
        Label { id: label; Layout.fillWidth: true; Layout.preferredHeight: menu.rowHeight; fit: true }
    }
    component Group: Section {
        padding: 12
        spacing: 0
        Layout.fillHeight: true
    }
    component DrawCount: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        bold: true
        centered: true
        fit: true
    }
    component Speed: Tab {
        color: checked ? Theme.button : "transparent"
    }

    ScreenFrame {
        id: frame
        padding: Theme.gap
        title: Title { id: labelTitle }

        ScrollArea {
            anchors.fill: parent

            Cells {
                columns: frame.landscape ? 2 : 1
                spacing: 10

                ColumnLayout {
                    height: Math.max(implicitHeight, frame.landscape && optionCards.visible ? switches.height : 0)
                    spacing: 10

                    Group {
                        id: optionCards

                        RowLayout {
                            Illustration { source: "Icons/mode_draw1"; size: 44 }
                            DrawCount { id: labelOneCard; muted: sliderCards.on }
                            OptionSwitch { id: sliderCards; neutral: true }
                            DrawCount { id: labelThreeCards; muted: !sliderCards.on }
                            Illustration { source: "Icons/mode_draw3"; size: 44 }
                        }
                    }
                    Group {
                        Setting { id: labelAnimation; glyph: "speed" }
                        Tabs {
                            color: parent.Ground.well

                            Speed { id: toggleSlow; onClicked: menu.PressBtSpeed(0) }
                            Speed { id: toggleNormal; onClicked: menu.PressBtSpeed(1) }
                            Speed { id: toggleFast; onClicked: menu.PressBtSpeed(2) }
                        }
                    }
                    Group {
                        RowLayout {
                            spacing: 12

                            Flag { id: imageFlag; source: "Flags/eu" }
                            ColumnLayout {
                                spacing: 0

                                Label { id: labelLanguage; size: Theme.caption; muted: true }
                                Label { id: selectLanguages; Layout.fillWidth: true; bold: true }
                            }
                            Button { id: buttonLanguage; onClicked: menu.PressBtLanguage() }
                        }
                    }
                }
                Group {
                    id: switches

                    Setting { id: labelSounds; glyph: "volume_up"; OptionSwitch { id: sliderSounds } }
                    Setting { id: labelRotation; glyph: "screen_lock_rotation"; OptionSwitch { id: sliderRotation } }
                    Setting { id: labelLeftHand; glyph: "pan_tool"; OptionSwitch { id: sliderLeftHand } }
                    ColumnLayout {
                        id: optionCounters
                        spacing: 0

                        Divider { Layout.topMargin: 2; Layout.bottomMargin: 2 }
                        Setting { id: labelShowTime; glyph: "timer"; OptionSwitch { id: sliderShowTime } }
                        Setting { id: labelShowMossa; glyph: "swap_horiz"; OptionSwitch { id: sliderShowMossa } }
                        Setting { id: labelShowScore; glyph: "star"; OptionSwitch { id: sliderShowScore } }
                    }
                }
            }
        }
    }
}
