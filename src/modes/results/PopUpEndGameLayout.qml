import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpEndGame {
    // Shows a caption, a line break and a figure.
    component Score: ScoreWell {
        id: score

        property string text

        Caption { text: score.text.split("\n")[0] }
        Figure { text: score.text.split("\n")[1] ?? "" }
    }

    component Action: PrimaryButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        visible: bodyChoice.visible
    }

    Scrim {}
    // Behind the panel, so that it never hides what the panel says.
    Confetti { id: confetti; visible: false }
    PrizeFrame {
        id: frame
        title: Title { id: title }
        actions: [
            Action { id: btOk; visible: false },
            Action { id: btNo; color: Ground.raised },
            Action { id: btYes }
        ]

        PrizeBody {
            id: bodyWin
            prize: Prize { source: boxPoints.visible ? "Icons/mode_versus" : "Icons/trophy" }

            ColumnLayout {
                id: dayChallenge
                visible: false
                spacing: 6

                Paragraph { id: textDayChallenge; centered: true }
                StarRow { id: containerStars; Layout.alignment: Qt.AlignCenter; idPosition: "popUpEndGame" }
                Figure { id: textGainCoins; Layout.topMargin: 4; size: Theme.title }
                BarPlate { CoinsBarLayout { id: coinsBar } }
            }
            ColumnLayout {
                id: boxPoints
                visible: false
                spacing: 12

                RowLayout {
                    spacing: Theme.gap

                    Score { id: textPoints }
                    Score { id: textBonusTime }
                }
                Paragraph { id: textMultiplayer; centered: true }
            }
        }
        PrizeBody {
            id: bodyChoice
            visible: false
            prize: Prize { source: "Icons/mode_daily"; shines: false }

            Paragraph { id: textChoice; size: Theme.title; bold: true; centered: true }
        }
    }
}
