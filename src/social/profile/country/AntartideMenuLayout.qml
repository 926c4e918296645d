import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

AntartideMenu {
    ScreenFrame {
        id: frame
        title: Title { id: title }

        GridLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - Theme.margin, 600)
            columns: frame.landscape ? 2 : 1
            rowSpacing: 24
            columnSpacing: 24

            Illustration {
                id: image
                size: 240

                Glow { anchors { fill: parent; margins: -70 } z: -1; rays: true; color: Theme.alpha(Theme.light, 0.3) }
            }
            Section {
                padding: 20

                Paragraph { id: message; centered: true }
            }
        }
    }
}
