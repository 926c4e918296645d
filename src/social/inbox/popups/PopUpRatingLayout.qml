import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

PopUpRating {
    id: popUp

    Scrim { id: blackBackground }
    DialogFrame {
        id: transContent
        buttons: [
            LinkButton { id: btDeclineCenter; Layout.fillWidth: true; onClicked: popUp.PressBtDecline() },
            LinkButton {
                id: btDeclineLeft
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                visible: false
                onClicked: popUp.PressBtDecline()
            },
            PrimaryButton {
                id: btSend
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                visible: false
                onClicked: popUp.PressBtSendContinue()
            }
        ]

        Picture {
            id: imgLogo
            Layout.fillWidth: true
            Layout.preferredHeight: !transContent.landscape ? 140 : containerFeedback.visible ? 60 : 100
            source: "LogoIntro/Logo-internazionale"
        }
        Paragraph { id: message; bold: true; centered: true }
        Paragraph { id: messageConfirm; visible: false; centered: true }
        Row {
            id: containerStars
            Layout.alignment: Qt.AlignHCenter

            StarRatingLayout { objectName: "star1"; onClicked: popUp.PressStarButton(1) }
            StarRatingLayout { objectName: "star2"; onClicked: popUp.PressStarButton(2) }
            StarRatingLayout { objectName: "star3"; onClicked: popUp.PressStarButton(3) }
            StarRatingLayout { objectName: "star4"; onClicked: popUp.PressStarButton(4) }
            StarRatingLayout { objectName: "star5"; onClicked: popUp.PressStarButton(5) }
        }
        ColumnLayout {
            id: containerFeedback
            visible: false

            TextArea { id: ifFeedBack; implicitHeight: 104; maximumLength: 2000 }
        }
    }
}
