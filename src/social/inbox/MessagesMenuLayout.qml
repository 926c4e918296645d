// The list, and the open message below or beside it. An empty inbox has only the list.
import QtQuick
import QtQuick.Layouts
import Rendello
import Rendello.Engine
import Rendello.Widgets

MessagesMenu {
    ScreenFrame {
        id: frame
        title: Title { id: titleMenuMessage }

        Item {
            id: rectTransListMessagges
            width: frame.landscape && !contentList.empty ? parent.width * 0.42 : parent.width
            height: frame.landscape || contentList.empty ? parent.height
                                                         : Math.min(parent.height * 0.4, contentList.contentHeight - 8)

            ScrollArea {
                id: contentList
                anchors { fill: parent; margins: -padding }
                emptyPicture: "Icons/messages"

                Cells { spacing: 6 }
            }
        }
        Panel {
            id: rectTransBodyMessage
            anchors.fill: parent
            anchors.leftMargin: frame.landscape ? rectTransListMessagges.width + 12 : 0
            anchors.topMargin: frame.landscape ? 0 : rectTransListMessagges.height + 12
            visible: !contentList.empty

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin; topMargin: 12 }
                spacing: Theme.gap

                Paragraph { id: titleMessage; size: Theme.title; bold: true; centered: true; maximumLineCount: 2; elide: Text.ElideRight }
                Divider {}
                Item { id: bodyGO; Layout.fillWidth: true; Layout.fillHeight: true }
            }
        }
    }
}
