import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

Products_Avatar {
    component Collection: AvatarsCollection {
        id: collection

        property var names: []

        Layout.fillWidth: true
        implicitHeight: cells.height

        Cells {
            id: cells

            width: parent.width
            columns: width > 540 ? 6 : 3

            Repeater {
                model: collection.names

                ThumbAvatarPremiumLayout {
                    required property string modelData

                    shortCode: "premium_" + modelData
                }
            }
        }
    }

    anchors.fill: parent

    ProductCardFrame {
        picture: "Icons/store_avatars"
        heading: [
            Label { id: title; Layout.fillWidth: true; size: Theme.title; bold: true },
            Paragraph { id: subTitle; muted: true }
        ]

        ColumnLayout {
            spacing: Theme.gap

            SectionLabel { id: titleCinema }
            Collection { id: collectionCinema; names: ["Grevane", "Tusker", "Mirelle", "Selvane", "Dravossi", "Quessin"] }
            SectionLabel { id: titleSuperHeroes; Layout.topMargin: Theme.gap }
            Collection { id: collectionSuperheroes; names: ["Vornal", "Feliqa", "Grinwald", "Tillvex", "Corvath", "Amarel"] }
        }
    }
}
