import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

ButtonCountry {
    id: country
    implicitHeight: 56

    ListRow {
        id: button
        anchors.fill: parent
        color: checked ? Theme.tab : Theme.topBar
        horizontalPadding: 10
        verticalPadding: 4
        spacing: Theme.gap
        onClicked: country.PressButton()

        Flag { id: imgFlag; size: 40 }
        Label {
            id: textCountry
            Layout.fillWidth: true
            Layout.fillHeight: true
            size: Theme.caption
            bold: true
            fit: true
            wrapMode: Text.WordWrap
        }
        Icon { visible: button.checked; name: "check_circle"; size: 20 }
    }
}
