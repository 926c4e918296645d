import QtQuick
import Rendello
import Rendello.Widgets

ProductDetailsMenu {
    ScreenFrame {
        accessory: CoinsBarLayout { id: coinsBar }

        Item { id: containerProductDetails; anchors.fill: parent }
    }
}
