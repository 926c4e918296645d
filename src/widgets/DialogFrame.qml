// A dialog in the middle of the screen: a title ribbon, its children in a column that scrolls if it must, and a row
// of buttons that stays in view. Nothing behind it can be touched.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

Item {
    id: frame

    default property alias content: column.data
    // A Title; the ribbon shows while it has a text.
    property alias title: ribbonText.data
    // Buttons, side by side; give each Layout.fillWidth.
    property alias buttons: buttonRow.data
    property alias spacing: column.spacing
    property bool vegas: false
    property bool closable: false
    property real panelWidth: landscape ? 440 : 344
    readonly property alias panel: card
    readonly property bool landscape: width >= height
    readonly property real padding: vegas ? 26 : 20
    readonly property bool hasTitle: ribbonText.children.length > 0 && ribbonText.children[0].text !== ""

    signal closeClicked

    anchors.fill: parent

    InputBlocker {
        anchors.margins: -400
    }
    Panel {
        id: card

        readonly property real overhang: frame.hasTitle ? ribbon.height / 2 : 0
        readonly property real head: frame.hasTitle ? overhang + 10 : frame.padding
        // The gap above the buttons opens with a row that grows in.
        readonly property real foot: frame.padding - 4 + (buttonRow.implicitHeight > 0 ? buttonRow.height + Math.min(12, buttonRow.implicitHeight) : 0)

        anchors.centerIn: parent
        anchors.verticalCenterOffset: overhang / 2
        width: Math.min(frame.panelWidth, frame.width - 2 * Theme.margin)
        height: Math.min(head + scroller.contentHeight + foot, frame.height - overhang - 20)
        radius: 26
        elevation: 6
        color: frame.vegas ? Theme.vegasPanel : Theme.panel
        endColor: frame.vegas ? Qt.darker(color, 1.5) : color
        borderColor: frame.vegas ? Theme.vegasRed : Theme.alpha(Theme.tab, 0.7)
        borderWidth: frame.vegas ? 11 : 3
        bulbColor: frame.vegas ? Theme.gold : "transparent"

        ScrollArea {
            id: scroller
            anchors.fill: parent
            anchors.margins: frame.padding - padding
            anchors.topMargin: card.head
            anchors.bottomMargin: card.foot
            interactive: contentHeight > height + 1
            clip: interactive

            ColumnLayout {
                id: column
                spacing: 12
            }
        }
        RowLayout {
            id: buttonRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: frame.padding
            spacing: 12
        }
        Box {
            id: ribbon
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: Math.min(card.width - (frame.closable ? 80 : 48), 360)
            height: 50
            // Not `visible`, which code that shows or hides the title would read back.
            opacity: frame.hasTitle ? 1 : 0
            radius: 18
            lip: 4
            elevation: 2
            color: frame.vegas ? Theme.vegasRed : Theme.backdropTop
            endColor: Qt.darker(color, 1.2)
            borderColor: frame.vegas ? Theme.gold : Theme.tab
            borderWidth: 2

            Item {
                id: ribbonText
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.bottomMargin: ribbon.lip
            }
        }
        IconButton {
            objectName: "btClose"
            x: card.width - width + 10
            y: -16
            visible: frame.closable
            glyph: "close"
            color: Theme.danger
            topInset: 3
            bottomInset: 3
            leftInset: 3
            rightInset: 3
            onClicked: frame.closeClicked()
        }
    }
}
