import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpPiggy {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: rectContent

        panelWidth: landscape ? 540 : 312
        title: Title { id: title }
        closable: true
        onCloseClicked: popUp.PressBtNo()

        GridLayout {
            columns: rectContent.landscape ? 2 : 1
            columnSpacing: Theme.margin
            rowSpacing: 12

            ColumnLayout {
                Layout.fillWidth: !rectContent.landscape
                Layout.alignment: Qt.AlignCenter
                spacing: 0

                Showpiece { source: "Icons/piggy"; size: 128; Layout.minimumWidth: 170 }
                CoinAmount { id: textCoins; Layout.alignment: Qt.AlignHCenter; size: Theme.display }
            }
            ColumnLayout {
                spacing: 12

                Paragraph { id: message; centered: true }
                PrimaryButton { id: btBreakWithVideo; Layout.fillWidth: true; implicitHeight: 54; picture: "Icons/video"; onClicked: popUp.PressBtYes() }
                PrimaryButton { id: btBreak; Layout.fillWidth: true; implicitHeight: 54; picture: "Icons/hammer"; onClicked: popUp.PressBtYes() }
                ListRow {
                    id: btDouble

                    color: Theme.mix(Theme.panel, Theme.tab, 0.35)
                    horizontalPadding: Theme.gap
                    spacing: Theme.gap
                    onClicked: popUp.PressBtPurhcase("piggy")

                    Illustration { source: "Icons/piggy_double"; size: 48 }
                    Paragraph { id: textDouble; bold: true }
                    PriceTag { id: textPrice }
                }
            }
        }
    }
}
