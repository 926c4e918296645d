import QtQuick
import Rendello
import Rendello.Widgets

PopUpPurchaseMagnet {
    id: popUp

    Scrim { id: blackBackground }
    OfferPanelLayout { id: panel; offer: popUp; picture: "Icons/magnet" }
}
