// A question, with its answer under it while that is unfolded.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

FaqRow {
    id: row

    objectName: faqId
    implicitHeight: button.height

    Pressable {
        id: button
        width: parent.width
        radius: 14
        elevation: 1.5
        padding: 14
        onClicked: row.PressBtFaq()

        contentItem: ColumnLayout {
            spacing: 10

            RowLayout {
                Paragraph { id: question; bold: true; size: Theme.caption }
                Icon { name: answer.text ? "remove_circle" : "add_circle"; color: Ground.accent }
            }
            Divider { visible: answer.text !== "" }
            Paragraph { id: answer; visible: text !== "" }
        }
    }
}
