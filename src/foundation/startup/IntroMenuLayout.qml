import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

IntroMenu {
    id: intro

    // In front of the skin choice, which opens while this is still fading.
    z: Layer.Loading + 1

    Motion { id: fade; target: intro }

    Backdrop {
        isIntro: true

        Grid {
            id: gridLayout

            property real cellWidth: 320

            anchors.centerIn: parent
            spacing: intro.landscape ? Theme.gap : 48
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Item {
                readonly property real distance: rectImagLogo.anchoredPosition.y - rectLoading.anchoredPosition.y

                width: gridLayout.cellWidth
                height: rectImagLogo.height / 2 + distance + rectLoading.height / 2

                // The origin from which the code places the two blocks.
                Item {
                    x: parent.width / 2
                    y: rectImagLogo.height / 2 + rectImagLogo.anchoredPosition.y

                    Rect {
                        id: rectImagLogo
                        sizeDelta: intro.landscape ? Qt.size(304, 190) : Qt.size(336, 210)

                        Glow { anchors.centerIn: parent; width: 1.5 * parent.width; height: width; opacity: 0.45 }
                        Picture { id: imgLogo; anchors.fill: parent }
                    }
                    Rect {
                        id: rectLoading
                        sizeDelta: Qt.size(220, 40)

                        Spinner { id: spinner; anchors.centerIn: parent }
                    }
                }
            }
            Panel {
                width: gridLayout.cellWidth - (gridLayout.columns > 1 ? 2 * Theme.margin : 0)
                height: tip.height + 2 * Theme.margin
                opacity: textTip.text === "" ? 0 : 1

                Behavior on opacity { NumberAnimation { duration: Theme.motion } }

                GridLayout {
                    id: tip

                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * Theme.margin
                    columns: intro.landscape && gridLayout.columns === 1 ? 2 : 1
                    columnSpacing: Theme.margin
                    rowSpacing: 12

                    Illustration { id: imgTip; size: tip.columns === 1 ? 120 : 104 }
                    Paragraph { id: textTip; Layout.minimumHeight: 64; centered: tip.columns === 1 }
                }
            }
        }
    }
}
