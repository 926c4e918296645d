// The version, and links to the maker's pages.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

InfoMenu {
    id: menu

    component Link: MenuRow {
        trailingGlyph: "open_in_new"
    }

    ScreenFrame {
        title: Title { id: labelTitle }

        BrandedList {
            note: Chip { id: labelVersion; Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: Theme.gap }

            Link { id: textOwner; glyph: "public"; onClicked: menu.PressBtSite() }
            Link { id: textFB; glyph: "groups"; onClicked: menu.PressBtFacebook() }
            Link { id: textIN; glyph: "photo_camera"; onClicked: menu.PressBtInstagram() }
            Link { id: textTerms; glyph: "description"; onClicked: menu.PressBtTerms() }
            Link { id: textPrivacy; glyph: "privacy_tip"; onClicked: menu.PressBtPrivacy() }
        }
    }
}
