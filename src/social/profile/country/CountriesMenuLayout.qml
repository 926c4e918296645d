import QtQuick
import Rendello
import Rendello.Widgets

CountriesMenu {
    ScreenFrame {
        title: Title { id: title }

        ScrollArea {
            id: contentList
            anchors { fill: parent; margins: -padding }

            Cells { minCellWidth: 170 }
        }
    }
}
