// The choice of a language.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpLangMenu {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: dialog
        title: Title { id: labelTitle }
        closable: true
        onCloseClicked: popUp.PressBtClose()
        buttons: PrimaryButton { id: btSave; Layout.fillWidth: true; onClicked: popUp.PressBtSave() }

        Cells {
            id: languages
            Layout.fillWidth: true
            columns: dialog.landscape ? 2 : 1

            Repeater {
                model: popUp.languages

                ButtonLang {
                    id: language
                    objectName: "button_" + lang
                    lang: modelData
                    height: 52

                    MenuRow {
                        anchors.fill: parent
                        text: language.name
                        picture: "Flags/" + language.flag
                        trailingGlyph: language.chosen ? "check_circle" : ""
                        color: language.chosen ? Theme.tab : language.Ground.well
                        elevation: 0
                        onClicked: language.PressBtLang()
                    }
                }
            }
        }
    }
}
