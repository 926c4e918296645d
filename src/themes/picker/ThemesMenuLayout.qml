// The themes menu: the preview and the apply button, and the four tabs with their lists.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ThemesMenu {
    id: menu

    ScreenFrame {
        id: frame
        title: Title { id: labelTitle }

        GridLayout {
            anchors.fill: parent
            columns: frame.landscape ? 2 : 1
            columnSpacing: 12
            rowSpacing: 10

            TablePreview {
                Layout.fillWidth: true
                Layout.fillHeight: frame.landscape
                Layout.preferredWidth: 3
                Layout.preferredHeight: frame.height * 0.24
            }
            ColumnLayout {
                Layout.preferredWidth: 5
                Layout.rowSpan: frame.landscape ? 2 : 1
                spacing: Theme.gap

                Tabs {
                    component MainTab: Tab {
                        stacked: !Display.landscape
                    }

                    MainTab { id: btTheme; glyph: "palette"; onClicked: menu.PressBtUpperMenu("THEME") }
                    MainTab { id: btCards; glyph: "style"; onClicked: menu.PressBtUpperMenu("CARD") }
                    MainTab { id: btTable; glyph: "texture"; onClicked: menu.PressBtUpperMenu("TABLE") }
                    MainTab { id: btMusic; glyph: "music_note"; onClicked: menu.PressBtUpperMenu("MUSIC") }
                }
                Panel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Item {
                        anchors.fill: parent
                        anchors.margins: 10
                        anchors.bottomMargin: 4

                        ThemeListLayout { id: themeList; anchors.fill: parent; visible: false }
                        CardsListLayout { id: cardList; anchors.fill: parent; visible: false }
                        TableListLayout { id: tableList; anchors.fill: parent; visible: false }
                        MusicListLayout { id: musicList; anchors.fill: parent; visible: false }
                    }
                }
            }
            PrimaryButton {
                id: btApply
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                glyph: "check"
                onClicked: menu.PressButtonApply()
            }
        }
    }
}
