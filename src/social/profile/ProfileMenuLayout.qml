// Who the player is, above or beside what can be changed. The avatar chooser slides over the latter.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

ProfileMenu {
    id: menu

    component Heading: Label {
        Layout.fillWidth: true
        size: Theme.caption
        bold: true
        muted: true
    }

    ScreenFrame {
        id: frame
        title: Title { id: titleProfile }

        Item {
            id: containerTop
            width: frame.landscape ? parent.width * 0.38 : parent.width
            height: frame.landscape ? parent.height : Math.min(300, parent.height * 0.38)

            ColumnLayout {
                anchors.centerIn: parent
                width: parent.width
                spacing: Theme.gap

                Pressable {
                    objectName: "btAvatar"
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: Math.min(160, containerTop.height - 116)
                    implicitHeight: implicitWidth
                    color: "transparent"
                    radius: width / 2
                    onClicked: menu.OpenAvatarChoice()

                    Glow {
                        anchors.fill: parent
                        anchors.margins: -parent.width * 0.55
                        rays: true
                        color: Theme.alpha(Theme.tab, 0.45)
                    }
                    Avatar { id: imgAvatar; size: parent.width }
                    Box {
                        anchors { right: parent.right; bottom: parent.bottom }
                        width: 38
                        height: 38
                        radius: 19
                        elevation: 2
                        color: Theme.button

                        Icon { anchors.centerIn: parent; name: "edit"; size: 22 }
                    }
                }
                Label { id: textDisplayName; Layout.fillWidth: true; size: Theme.title; bold: true; centered: true; fit: true }
                ListRow {
                    id: buttonChangeCountry
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: implicitWidth
                    implicitHeight: Theme.touch
                    horizontalPadding: Theme.margin
                    spacing: Theme.gap
                    radius: height / 2
                    color: enabled ? Theme.shade : "transparent"
                    // The country stays legible once it can no longer be changed.
                    opacity: 1
                    onClicked: menu.PressBtCountry()

                    Flag { id: imgFlag }
                    Label { id: labelCountry; Layout.fillWidth: true; size: Theme.caption; bold: true }
                    Icon { id: imgMatitaCountry; name: "edit"; size: 18 }
                }
            }
        }
        Item {
            id: containerDown
            x: frame.landscape ? containerTop.width + 12 : 0
            y: frame.landscape ? 0 : containerTop.height + Theme.gap
            width: parent.width - x
            height: parent.height - y

            ScrollArea {
                x: -padding
                y: frame.landscape ? (parent.height - height) / 2 : 0
                width: parent.width + 2 * padding
                height: Math.min(parent.height + 2 * padding, contentHeight)
                opacity: 1 - containerChoiceAvatar.reveal

                ColumnLayout {
                    spacing: frame.landscape ? Theme.gap : 12

                    Section {
                        padding: frame.landscape ? 12 : Theme.margin

                        Heading { id: labelNickname }
                        RowLayout {
                            spacing: Theme.gap

                            TextField { id: ifNickName; implicitWidth: 100; maximumLength: 24; onAccepted: menu.PressBtSave() }
                            PrimaryButton { id: btSave; implicitHeight: 48; size: Theme.body; onClicked: menu.PressBtSave() }
                        }
                    }
                    Section {
                        padding: frame.landscape ? 12 : Theme.margin

                        Heading { id: labelAccount }
                        RowLayout {
                            spacing: 12

                            Icon { name: btLogoutFb.visible ? "cloud_done" : "cloud_off"; size: 32; color: Ground.accent }
                            Paragraph { id: textAccount; size: Theme.caption }
                        }
                        Button {
                            id: btAddFb
                            Layout.fillWidth: true
                            glyph: "public"
                            color: Theme.info
                            onClicked: menu.PressBtAddFacebook()
                        }
                        Button {
                            id: btAddAppleSignIn
                            Layout.fillWidth: true
                            glyph: "vpn_key"
                            color: Theme.topBar
                            onClicked: menu.PressBtAppleSignIn()
                        }
                        Button { id: btLogoutFb; Layout.fillWidth: true; glyph: "link_off"; onClicked: menu.PressBtLogoutFB() }
                    }
                }
            }
            Panel {
                id: containerChoiceAvatar

                readonly property real opened: Math.max(openLandscape.progress, openPortrait.progress)
                readonly property real closed: Math.max(closeLandscape.progress, closePortrait.progress)
                readonly property real reveal: !visible ? 0 : closed > 0 ? (1 - closed) ** 2 : 1 - (1 - opened) ** 3

                x: frame.landscape ? (1 - reveal) * 80 : 0
                y: frame.landscape ? 0 : (1 - reveal) * 80
                width: parent.width
                height: parent.height
                visible: false
                opacity: reveal
                color: Theme.topBar

                InputBlocker {}
                ClipPlayer {
                    id: animatorChoiceAvatar

                    Clip { id: openLandscape; name: "OpenLandscapeAvatarChoice"; duration: 0.3 }
                    Clip { id: openPortrait; name: "OpenPortraitAvatarChoice"; duration: 0.3 }
                    Clip { id: closeLandscape; name: "CloseLandscapeAvatarChoice"; duration: 0.3 }
                    Clip { id: closePortrait; name: "ClosePortraitAvatarChoice"; duration: 0.3 }
                }
                ColumnLayout {
                    anchors { fill: parent; margins: 12; topMargin: 4 }
                    spacing: 4

                    RowLayout {
                        Label { id: titleAvatar; Layout.fillWidth: true; Layout.leftMargin: 4; bold: true }
                        IconButton { objectName: "btCloseAvatars"; glyph: "close"; flat: true; onClicked: menu.CloseAvatarChoice() }
                    }
                    ScrollArea {
                        id: scrollAvatar

                        Cells {
                            id: contentListAvatar
                            minCellWidth: 58
                            aspect: 1

                            ThumbAvatarLayout { id: thumbSocial; objectName: "AvatarFB" }
                        }
                    }
                    Section {
                        Layout.topMargin: 4
                        padding: 6
                        radius: 14

                        RowLayout {
                            spacing: Theme.gap

                            Illustration { source: "Icons/store_avatars"; size: 44 }
                            Paragraph { id: textBanner; size: Theme.caption; bold: true }
                            Button {
                                id: btBanner
                                implicitHeight: Theme.touch
                                size: Theme.caption
                                color: Theme.button
                                onClicked: menu.PressBtBannerAvatar()
                            }
                        }
                    }
                }
            }
        }
    }
}
