import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

PopUpLockDay {
    component Action: PrimaryButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        visible: false
    }

    Scrim { id: blackBackground }
    PrizeFrame {
        title: Title { id: title }
        actions: [
            Action { id: btNo; color: Ground.raised },
            Action { id: btYes; picture: "Icons/video" },
            Action { id: btOk }
        ]

        PrizeBody {
            prize: [
                Prize { id: goImgLock; source: "Icons/lock"; shines: false },
                Prize { id: goImgUnLock; visible: false; source: "Icons/mode_daily" }
            ]

            CoinAmount { id: timer; Layout.alignment: Qt.AlignCenter; picture: "Icons/clock"; size: Theme.display }
            Paragraph { id: message; centered: true }
        }
    }
}
