// The four stars of a daily challenge's level.
import QtQuick
import Rendello

Row {
    id: row

    property string idPosition: "dayMenu"

    spacing: 3

    StarLevelLayout { index: 0; idPosition: row.idPosition }
    StarLevelLayout { index: 1; idPosition: row.idPosition }
    StarLevelLayout { index: 2; idPosition: row.idPosition }
    StarLevelLayout { index: 3; idPosition: row.idPosition }
}
