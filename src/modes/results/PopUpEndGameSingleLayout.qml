import Rendello
import Rendello.Widgets

PopUpEndGameSingle {
    DialogFrame {
        buttons: [
            Button { id: btGetCoins },
            PrimaryButton { id: btMultiCoins }
        ]
    }
}
