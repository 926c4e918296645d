import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

VegasOptionsMenu {
    id: menu

    // Its text is the price.
    component Stake: Pressable {
        id: stake

        property int level
        property string picture

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: menu.landscape ? 56 : 50
        color: checked ? Theme.vegasRed : Theme.vegasPanel
        borderColor: checked ? gridLayout.highlight : Theme.light
        borderWidth: checked ? 4 : 1.5
        glossy: true
        onClicked: menu.PressBtSelectMode(level)

        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Illustration { source: stake.picture; size: 42 }
                Label { height: 42; text: stake.text; size: Theme.title; bold: true }
            }
        }
    }

    // A lit plate: the fairground's frame around a dark panel, its bulbs blinking.
    component Marquee: Box {
        radius: 16
        elevation: 3
        color: Theme.vegasPanel
        endColor: Qt.darker(color, 1.5)

        Picture {
            anchors.fill: parent
            source: fairground.art("corniceTile")
            border: 24
        }
        AnimLightVegasLayout {
            anchors.fill: parent
            source: fairground.art("corniceTileHighlight")
            border: 24
        }
    }

    referenceSize: landscape ? Qt.size(800, 400) : Qt.size(400, 800)

    Fairground {
        id: fairground
        headroom: height - lawnHeight - booth.y - booth.height
    }
    ColumnLayout {
        id: booth
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.barHeight + 6 + Math.max(0, menu.height - (menu.landscape ? 450 : 740)) / 4
        width: menu.landscape ? 456 : 312
        spacing: Theme.gap
        Ground.paint: Theme.vegasPanel

        GridLayout {
            Layout.alignment: Qt.AlignCenter
            columns: menu.landscape ? 2 : 1
            rowSpacing: 0
            columnSpacing: 12

            Label { id: title; Layout.alignment: Qt.AlignCenter; size: Theme.display; bold: true; color: Theme.gold }
            Label { id: labelSelectGame; Layout.alignment: Qt.AlignCenter; bold: true }
        }
        GridLayout {
            id: gridLayout

            property color highlight

            columns: menu.landscape ? 3 : 1
            rowSpacing: 6
            columnSpacing: 12

            Stake { id: btLow; level: 1; picture: "Icons/pack_small" }
            Stake { id: btNormal; level: 2; picture: "Icons/pack_medium" }
            Stake { id: btHigh; level: 3; picture: "Icons/pack_big" }
        }
        Marquee {
            Layout.fillWidth: true
            implicitHeight: rules.implicitHeight + 40

            ColumnLayout {
                id: rules
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 22 }
                spacing: 4

                Paragraph { id: textBox; bold: true; centered: true; markup: true }
                Paragraph { id: textRuleDeck; size: Theme.caption; centered: true }
            }
        }
    }
    CoinsBarLayout { anchors.horizontalCenter: parent.horizontalCenter; y: 14 }
    // The counter that the play button stands on, upright only: on its side the lawn has no room for it.
    Marquee {
        id: footer
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -28 }
        width: textPlay.width + 56
        height: textPlay.height + 2 * textPlay.anchors.bottomMargin + 28
    }
    PrimaryButton {
        id: textPlay
        objectName: "btPlay"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: menu.landscape ? 6 : 20
        width: 240
        height: menu.landscape ? 52 : 60
        size: Theme.title
        glyph: "play_arrow"
        color: Theme.gold
        elevation: 3
        onClicked: menu.PressBtPlayVegas()
    }
}
