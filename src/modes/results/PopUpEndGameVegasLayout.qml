import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpEndGameVegas {
    id: popUp

    component VegasPrize: Prize {
        visible: false
        color: Theme.vegasRed
    }

    Scrim {}
    // Behind the panel, so that it never hides what the panel says.
    Confetti { visible: jackPot.visible }
    PrizeFrame {
        id: frame
        vegas: true
        title: Title { id: congratulationText }
        actions: PrimaryButton {
            id: button
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.gold
            onClicked: popUp.PressButton()
        }

        PrizeBody {
            prize: [
                VegasPrize { id: jackPot; source: "Icons/mode_vegas" },
                VegasPrize { id: trophie; source: "Icons/trophy" },
                VegasPrize {
                    id: thumbUp

                    Icon { anchors.centerIn: parent; name: "thumb_up"; size: 84; color: Theme.gold }
                }
            ]

            CoinAmount { id: textCards; Layout.alignment: Qt.AlignCenter; picture: "Icons/app"; size: Theme.title }
            ScoreWell {
                Layout.preferredHeight: 80

                CoinAmount { id: textCoinsWin; Layout.alignment: Qt.AlignCenter; size: Theme.display; color: Theme.gold }
                Caption { id: textGain }
            }
            Purse { id: textPiggy; color: Theme.shade }
        }
    }
}
