import QtQuick
import Rendello.Engine
import Rendello.Game

SpawnCloud {
    Rect {
        id: rect
    }
}
