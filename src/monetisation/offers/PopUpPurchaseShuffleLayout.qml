import QtQuick
import Rendello
import Rendello.Widgets

PopUpPurchaseShuffle {
    id: popUp

    property bool isMultiPurchase: false

    Scrim { id: blackBackground }
    OfferPanelLayout { id: panel; offer: popUp; picture: "Icons/shuffle"; sellsForCoins: popUp.isMultiPurchase }
}
