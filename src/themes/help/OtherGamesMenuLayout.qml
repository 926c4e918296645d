// The maker's other card games.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

OtherGamesMenu {
    ScreenFrame {
        id: frame
        maxContentWidth: landscape ? 720 : 420
        title: Title { id: labelTitle }

        Cells {
            y: frame.landscape ? (parent.height - height) / 2 : Theme.gap
            width: parent.width
            columns: frame.landscape ? 3 : 1
            spacing: Theme.margin

            TabOtherGameLayout { otherGames: ZR.OtherGames.TAMBERLO; picture: "Icons/game_tamberlo" }
            TabOtherGameLayout { otherGames: ZR.OtherGames.VINDRA; picture: "Icons/game_vindra" }
            TabOtherGameLayout { otherGames: ZR.OtherGames.PELLDOR; picture: "Icons/game_pelldor" }
        }
    }
}
