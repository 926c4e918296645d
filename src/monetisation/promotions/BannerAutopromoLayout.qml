// Fills the place that its menu gives it.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Widgets

BannerAutopromo {
    id: banner

    readonly property bool narrow: width < 330

    anchors.fill: parent

    ListRow {
        id: button

        anchors.fill: parent
        color: Theme.tab
        radius: 18
        horizontalPadding: 10
        verticalPadding: 6
        spacing: Theme.gap
        onClicked: banner.PressButton()

        Illustration { id: picture; size: Math.min(banner.height - 12, banner.narrow ? 52 : 68) }
        ColumnLayout {
            spacing: 1

            Label { id: title; Layout.fillWidth: true; bold: true; fontSizeMode: Text.HorizontalFit }
            Label {
                id: description

                Layout.fillWidth: true
                Layout.maximumHeight: banner.height - 34
                size: Theme.caption
                wrap: true
                fit: true
            }
        }
        Chip { id: textButton; implicitHeight: 32; Layout.minimumWidth: 64; color: Theme.button; elevation: 1 }
    }
}
