// A poster, drawn in finer units than the other dialogs. The class moves and sizes its Rects.
import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

PopUpSpecialOffer {
    id: popUp

    component Third: Item {
        width: grid.width / grid.columns
        height: grid.height * grid.columns / 3
    }

    referenceSize: Display.landscape ? Qt.size(1000, 560) : Qt.size(560, 1000)

    Scrim { id: blackBackground }
    Panel {
        anchors.fill: grid
        anchors.margins: -10
        // The tallest screens lift the button, and the poster's lower edge follows it.
        anchors.bottomMargin: Display.landscape ? -10 : Math.max(-10, buyButton.anchoredPosition.y + 40)
        radius: 36
        elevation: 8
        color: Theme.backdropTop
        endColor: Theme.topBar
        borderColor: Theme.gold
        borderWidth: 5
    }
    Grid {
        id: grid

        anchors.centerIn: parent
        anchors.verticalCenterOffset: Display.landscape ? 0 : Math.max(0, buyButton.anchoredPosition.y)
        width: Display.landscape ? 920 : 450
        height: Display.landscape ? Math.max(370, 0.64 * popUp.height) : Math.max(750, 0.79 * popUp.height)
        columns: 1
        Ground.paint: Theme.backdropTop

        Third {
            z: 1

            Rect {
                id: containerTop

                Rect {
                    id: headline

                    anchoredPosition: Qt.point(0, 15)
                    sizeDelta: Qt.size(420, 180)

                    Label {
                        id: removeAdsText

                        anchors.centerIn: parent
                        scale: Math.min(1, parent.width / Math.max(1, width))
                        size: 26
                        bold: true
                        centered: true
                        textFormat: Text.RichText
                    }
                }
                Rect {
                    id: info

                    anchoredPosition: Qt.point(0, -130)

                    Box {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: Math.min(parent.width, 280)
                        height: 46
                        radius: 23
                        color: Theme.danger

                        Label { id: limitedOfferText; anchors.fill: parent; anchors.margins: 8; size: 22; bold: true; centered: true; fit: true }
                    }
                }
            }
        }
        Third {
            Rect {
                id: containerCenter

                sizeDelta: Qt.size(323, 0)

                Rect {
                    id: subjectImage

                    sizeDelta: Qt.size(323, 323)

                    Showpiece { anchors.centerIn: parent; source: "Promotions/remove_ads_offer"; size: 0.78 * parent.width }
                }
                Rect { id: pricePlacePortrait; anchoredPosition: Qt.point(0, -124) }
            }
        }
        Third {
            Rect { id: pricePlaceLandscape }
            Rect {
                id: buyButton

                sizeDelta: Qt.size(313, 82)

                PrimaryButton { id: btBuy; anchors.fill: parent; size: 36; lip: 6; onClicked: offerCard.PressBtPurchaseWithMoney() }
            }
        }
    }
    Rect {
        id: price

        sizeDelta: Qt.size(224, 110)

        Label { id: soloText; width: parent.width; height: 32; size: 24; centered: true }
        Label { id: textPrice; y: 32; width: parent.width; height: 72; size: 58; bold: true; centered: true; fit: true; color: Theme.readable(Theme.gold, Ground.color) }
    }
    IconButton {
        id: btClose

        x: grid.x + grid.width - width + 28
        y: grid.y - 28
        size: 62
        glyph: "close"
        color: Theme.danger
        onClicked: popUp.ExitButton()
    }
    Product_RemoveAdsOffer { id: offerCard }
}
