// A coin and a number.
import QtQuick
import Rendello.Widgets

Row {
    property alias text: amount.text
    property alias color: amount.color
    property alias size: amount.size
    property alias picture: coin.source

    spacing: size / 4

    Illustration {
        id: coin
        source: "Icons/coin"
        size: amount.size * 1.4
    }
    Label {
        id: amount
        height: coin.height
        bold: true
    }
}
