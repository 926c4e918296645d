// Says why there is nothing to show.
import QtQuick
import QtQuick.Layouts
import Rendello.Widgets

ColumnLayout {
    id: notice

    property alias text: reason.text
    property string picture

    spacing: 12

    Illustration {
        visible: notice.picture !== ""
        source: notice.picture
        size: 88
    }
    Paragraph {
        id: reason
        centered: true
    }
}
