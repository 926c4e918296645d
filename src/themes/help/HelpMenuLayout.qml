// The help menu.
import QtQuick
import Rendello
import Rendello.Widgets

HelpMenu {
    id: menu

    ScreenFrame {
        title: Title { id: labelTitle }

        BrandedList {
            MenuRow { id: labelFaq; glyph: "help"; onClicked: menu.PressBtFaq() }
            MenuRow { id: labelTutorials; glyph: "school"; onClicked: menu.PressBtTutorials() }
            MenuRow { id: labelInfo; glyph: "info"; onClicked: menu.PressBtInfo() }
        }
    }
}
