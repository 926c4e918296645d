// Every widget of the kit in each of its states, a page at a time.
import QtQuick
import QtQuick.Layouts
import Rendello.Engine as Engine
import Rendello.Widgets

Engine.Canvas {
    id: showcase

    property string page: "buttons"

    component Buttons: ColumnLayout {
        spacing: Theme.gap

        RowLayout {
            PrimaryButton { Layout.fillWidth: true; text: "Play"; glyph: "play_arrow" }
            PrimaryButton { Layout.fillWidth: true; text: "Pressed"; down: true }
            PrimaryButton { Layout.fillWidth: true; text: "Disabled"; enabled: false }
        }
        RowLayout {
            Button { Layout.fillWidth: true; text: "Cancel" }
            Button { Layout.fillWidth: true; text: "Buy"; price: "1.250"; color: Theme.positive }
            Button { Layout.fillWidth: true; text: "Delete"; color: Theme.danger }
        }
        RowLayout {
            IconButton { glyph: "settings"; Badge { text: "3" } }
            IconButton { glyph: "check"; color: Theme.button; Badge {} }
            IconButton { glyph: "delete"; flat: true }
            Button { Layout.fillWidth: true; text: "Video"; picture: "Icons/video"; color: Theme.info }
        }
        RowLayout {
            Button { Layout.fillWidth: true; text: "Pressed"; down: true }
            Button { Layout.fillWidth: true; text: "Disabled"; enabled: false }
            IconButton { glyph: "settings"; down: true }
            IconButton { glyph: "settings"; enabled: false }
        }
        RowLayout {
            Switch { checked: true }
            Switch {}
            CheckBox { checked: true }
            CheckBox {}
            Slider { Layout.fillWidth: true; value: 0.6 }
        }
        RowLayout {
            Switch { checked: true; enabled: false }
            CheckBox { checked: true; enabled: false }
            Slider { Layout.fillWidth: true; value: 0.3; enabled: false }
        }
        RowLayout {
            LinkButton { text: "No thanks" }
            LinkButton { text: "Disabled"; enabled: false }
            Item { Layout.fillWidth: true }
            Chip { text: "New" }
        }
        RowLayout {
            CoinAmount { text: "12.400" }
            ProgressBar { Layout.fillWidth: true; value: 0.4 }
            Spinner { size: 32; running: false }
        }
    }

    component Player: ListRow {
        property string name
        property string avatar

        Avatar { source: "Avatar/newAvatar_" + avatar; Flag { source: "Flags/it" } }
        ColumnLayout {
            spacing: 0

            Label { Layout.fillWidth: true; text: name; bold: true }
            Label { text: "Won 12 of 20"; size: Theme.caption; muted: true }
        }
        IconButton { glyph: "sports_esports"; color: Theme.button }
    }

    ScreenFrame {
        id: frame
        title: Title { text: "Widgets" }

        ScrollArea {
            anchors.fill: parent
            visible: showcase.page !== "lists"

            Cells {
                minCellWidth: 330
                spacing: 12

                Buttons {}
                Section { Buttons {} }
                Section {
                    SectionLabel { text: "Text" }
                    Label { text: "Display"; size: Theme.display; bold: true }
                    Label { text: "Title"; size: Theme.title; bold: true; color: Ground.accent }
                    Divider {}
                    Paragraph { text: "Body text wraps to the width of its panel and stays easy to read." }
                    Label { text: "A muted caption"; size: Theme.caption; muted: true }
                }
            }
        }
        GridLayout {
            anchors.fill: parent
            visible: showcase.page === "lists"
            columns: frame.landscape ? 2 : 1

            ColumnLayout {
                Layout.preferredWidth: 1

                Tabs {
                    Tab { text: "Friends"; glyph: "group"; checked: true }
                    Tab { text: "Requests"; Badge { text: "2" } }
                    Tab { text: "Blocked"; enabled: false }
                }
                TextField { glyph: "search"; placeholderText: "Search by name" }
                TextField { glyph: "person"; text: "Not to be changed"; enabled: false }
                ScrollArea {
                    Cells {
                        Player { name: "Marta"; avatar: "02" }
                        Player { name: "A very long name that has to be elided"; avatar: "05"; color: Theme.tab }
                        Player { name: "Jonas"; avatar: "09"; color: Theme.topBar }
                        MenuRow { text: "Store"; picture: "Icons/store" }
                        MenuRow { text: "Help"; glyph: "help" }
                        MenuRow { text: "Pressed"; glyph: "info"; down: true }
                        MenuRow { text: "Disabled"; glyph: "block"; enabled: false }
                    }
                }
            }
            ColumnLayout {
                Layout.preferredWidth: 1
                Layout.maximumHeight: frame.landscape ? Infinity : 200

                TextArea { Layout.preferredHeight: 72; text: "A message of\nseveral lines" }
                RowLayout {
                    TileButton { text: "Themes"; picture: "Icons/themes" }
                    ScrollArea {
                        emptyText: "Nothing here yet."
                        emptyPicture: "Icons/messages"

                        Cells { id: emptyList }
                    }
                }
            }
        }
    }
    Scrim { visible: dialog.visible }
    DialogFrame {
        id: dialog
        visible: showcase.page === "dialog" || vegas
        vegas: showcase.page === "vegas"
        closable: true
        title: Title { text: "Magnet" }
        buttons: [
            Button { Layout.fillWidth: true; text: "Not now" },
            PrimaryButton { Layout.fillWidth: true; text: "Buy"; price: "50" }
        ]

        Illustration {
            source: "Icons/magnet"
            size: 96

            Glow { anchors.fill: parent; anchors.margins: -32; z: -1; rays: true }
        }
        Paragraph { text: "The magnet pulls a hidden card to its foundation."; centered: true }
    }
}
