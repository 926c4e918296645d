// The card of a sheet: an emblem, a title, the notice that it is simulated and a message; then its children, in a column
// below them or, in landscape, beside them; then a cancel button and the primary action.
import QtQuick
import QtQuick.Layouts
import Rendello.Platform

Rectangle {
    id: frame

    readonly property Sheet sheet: parent as Sheet
    default property alias content: body.data
    property alias glyph: glyphText.text
    property alias title: titleText.text
    property alias message: messageText.text
    property alias action: btConfirm.text
    property alias actionEnabled: btConfirm.enabled
    property color accent: SheetStyle.accent

    signal confirmed

    anchors.fill: parent
    color: SheetStyle.scrim

    // Hovering must not light up the game's buttons underneath.
    MouseArea { anchors.fill: parent; hoverEnabled: true }

    SheetBox {
        anchors.centerIn: parent
        width: Math.min(frame.width - 2 * SheetStyle.margin, frame.sheet.landscape ? 620 : 360)
        height: grid.implicitHeight + 2 * SheetStyle.margin
        radius: 20

        GridLayout {
            id: grid

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: SheetStyle.margin }
            columns: frame.sheet.landscape ? 2 : 1
            columnSpacing: SheetStyle.margin
            rowSpacing: 2 * SheetStyle.gap

            ColumnLayout {
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: SheetStyle.gap

                RowLayout {
                    SheetBox {
                        implicitWidth: SheetStyle.touch
                        implicitHeight: SheetStyle.touch
                        radius: 12
                        color: frame.accent

                        SheetText {
                            id: glyphText

                            anchors.centerIn: parent
                            color: SheetStyle.paper
                            font.family: "Material Icons"
                            font.pixelSize: 26
                        }
                    }
                    Item { Layout.fillWidth: true }
                    SheetNotice { Layout.alignment: Qt.AlignTop; text: frame.sheet.Translate("SHEET_SIMULATED") }
                }
                SheetText { id: titleText; Layout.fillWidth: true; font.pixelSize: 20; font.weight: Font.Bold }
                SheetText { id: messageText; Layout.fillWidth: true; color: SheetStyle.muted; lineHeight: 1.1 }
            }
            ColumnLayout {
                Layout.preferredWidth: 1
                spacing: 2 * SheetStyle.gap

                ColumnLayout { id: body; spacing: SheetStyle.gap }
                RowLayout {
                    spacing: SheetStyle.gap

                    SheetButton { id: btCancel; text: frame.sheet.Translate("SHEET_CANCEL"); onClicked: frame.sheet.Cancel() }
                    SheetButton { id: btConfirm; primary: true; accent: frame.accent; onClicked: frame.confirmed() }
                }
            }
        }
    }
}
