import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpEndGameSingle {
    id: popUp

    Scrim {}
    // Behind the panel, so that it never hides what the panel says.
    Confetti {}
    PrizeFrame {
        id: frame
        title: Title { id: title }
        actions: [
            Button {
                id: btGetCoins
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 4
                visible: false
                color: btMultiCoins.visible ? Ground.raised : Theme.button
                price: textGainCoins.text
                onClicked: popUp.PressGetCoins()
            },
            PrimaryButton {
                id: btMultiCoins
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 3
                visible: false
                picture: "Icons/video"
                onClicked: popUp.PressMultiplierCoins()
            }
        ]

        PrizeBody {
            prize: Prize { source: "Icons/trophy" }

            RowLayout {
                spacing: Theme.gap

                ScoreWell { Caption { id: scoreLabel } Figure { id: textPoints } }
                ScoreWell { Caption { id: timeLabel } Figure { id: textBonusTime } }
            }
            CoinAmount { id: textGainCoins; Layout.alignment: Qt.AlignCenter; size: Theme.display }
            BarPlate { CoinsBarLayout { id: coinsBar } }
        }
    }
    Item { id: containerAnimCoinsWin; anchors.fill: parent }
}
