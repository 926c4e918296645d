// One choice of a Tabs track. A press does not check it: the screen does, once it has accepted the choice.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Pressable {
    id: control

    property string glyph
    // Puts the glyph above the text, for tracks with little width to spare.
    property bool stacked: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    implicitHeight: stacked ? 56 : Theme.touch
    color: checked ? Theme.tab : Theme.topBar
    radius: 12
    elevation: 0
    glossy: checked
    topInset: 3
    bottomInset: 3
    leftInset: 3
    rightInset: 3
    padding: 7

    contentItem: Item {
        Grid {
            anchors.centerIn: parent
            columns: control.stacked ? 1 : 2
            columnSpacing: 6
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Icon {
                id: icon
                visible: control.glyph !== ""
                name: control.glyph
                size: 22
            }
            Label {
                width: Math.min(Math.ceil(implicitWidth),
                                control.availableWidth - (control.glyph && !control.stacked ? icon.width + 6 : 0))
                height: 18
                visible: control.text !== ""
                text: control.text
                size: Theme.caption
                bold: true
                centered: true
                fit: true
            }
        }
    }
}
