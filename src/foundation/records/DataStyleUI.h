// One colour style of the interface: the texts of its style file, and the colours that the style service parses from
// them.
#pragma once

#include <QColor>
#include <QString>

struct DataStyleUI {
    QString nameStyle;
    QString str_TAB_COLOR;
    QString str_BACKGROUND_COLOR;
    QString str_MENU_COLOR_1;
    QString str_MENU_COLOR_2;
    QString str_TOPBAR_COLOR;
    QString str_BUTTON_COLOR;
    QString str_ICON_BUTTON_COLOR;
    QString str_CIRCLE_GRAPH_COLOR_1;
    QString str_CIRCLE_GRAPH_COLOR_2;
    QString str_TYPE_COLOR_PATTERN;

    QColor tabColor = Qt::transparent;
    QColor backgroungColor = Qt::transparent;
    QColor menuColor1 = Qt::transparent;
    QColor menuColor2 = Qt::transparent;
    QColor topbarColor = Qt::transparent;
    QColor buttonColor = Qt::transparent;
    QColor iconButtonColor = Qt::transparent;
    QColor circleGraphColor1 = Qt::transparent;
    QColor circleGraphColor2 = Qt::transparent;
};
