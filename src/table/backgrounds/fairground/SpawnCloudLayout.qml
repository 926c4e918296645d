import QtQuick
import Rendello.Engine
import Rendello

SpawnCloud {
    Rect {
        id: rect
    }
}
