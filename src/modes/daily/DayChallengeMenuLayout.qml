import QtQuick
import Rendello
import Rendello.Engine
import Rendello.Widgets

DayChallengeMenu {
    id: menu

    ScreenFrame {}
}
