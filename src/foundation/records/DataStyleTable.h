// One choice of cards, table and music. The indices are values of the theme enumerations in ZR.
#pragma once

#include <QColor>
#include <QString>

struct DataStyleTable {
    DataStyleTable() = default;
    /// `colorString` is an HTML colour; a missing or unreadable one gives the classic green.
    DataStyleTable(int indexBackCard, int indexCards, int indexTrackMusic, int indexColorTable,
                   const QString& colorString, int isColorBackground, int indexAnimTable, int indexPatternTable,
                   int patternColorStyle, int seedColorTableStyle);

    bool operator==(const DataStyleTable&) const = default;

    static constexpr QColor kClassicGreen{0x15, 0xA9, 0x75};

    int indexBackCard = 0;
    int indexCards = 0;
    int indexTrackMusic = 0;
    int indexColorTable = 0;
    QColor colorTable = kClassicGreen;
    int isColorBackground = 1; ///< 1 for a plain colour, 0 for an animated scene.
    int indexAnimTable = 0;
    int indexPatternTable = 0;
    int patternColorStyle = 0;
    int seedColorTableStyle = 0;
};
