import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

LeaderboardsMenu {
    id: menu

    ScreenFrame {}
}
