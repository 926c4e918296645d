import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

ContinentsMenu {
    id: menu

    component Continent: TileButton {
        property string continent

        Layout.fillWidth: true
        Layout.fillHeight: true
        picture: "Continents/" + continent
        padding: Theme.gap
        onClicked: menu.PressButton(continent)
    }

    ScreenFrame {
        id: frame
        title: Title { id: title }

        GridLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width, 660)
            height: Math.min(parent.height, frame.landscape ? 380 : 620)
            columns: frame.landscape ? 3 : 2
            rowSpacing: 12
            columnSpacing: 12

            Continent { id: goAfrica; continent: "africa" }
            Continent { id: goAmerica; continent: "america" }
            Continent { id: goAntartide; continent: "antartide" }
            Continent { id: goAsia; continent: "asia" }
            Continent { id: goEuropa; continent: "europa" }
            Continent { id: goOceania; continent: "oceania" }
        }
    }
}
