import QtQuick
import Rendello
import Rendello.Widgets

StarRating {
    id: star

    signal clicked

    implicitWidth: 56
    implicitHeight: 56

    IconButton {
        id: starButton
        anchors.centerIn: parent
        size: 60
        flat: true
        picture: "PopUp/star-rating-off"
        onClicked: star.clicked()
    }
}
