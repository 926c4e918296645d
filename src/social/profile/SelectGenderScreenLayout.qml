import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

SelectGenderScreen {
    id: screen
    z: Layer.Dialogs

    component Choice: Pressable {
        property alias glyph: sign.name

        implicitWidth: 156
        implicitHeight: 196
        radius: 24
        lip: 4
        glossy: true

        Icon {
            id: sign
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            size: 36
            color: Ground.accent
        }
    }

    Backdrop {}
    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 520)
        spacing: Display.landscape ? Theme.margin : 32

        Paragraph { id: textChoice; size: Theme.title; bold: true; centered: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.margin

            Choice {
                objectName: "btMale"
                glyph: "male"
                onClicked: screen.PressBtChoice("M")

                Avatar { id: maleImg; x: 20; y: 18; size: 116 }
            }
            Choice {
                objectName: "btFemale"
                glyph: "female"
                onClicked: screen.PressBtChoice("F")

                Avatar { id: femaleImg; x: 20; y: 18; size: 116 }
            }
        }
        LinkButton { id: btSkip; Layout.alignment: Qt.AlignHCenter; onClicked: screen.PressBtChoice("NA") }
    }
}
