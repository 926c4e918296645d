/*
 * Builds a table style from stored values, turning the colour text into a real colour on the way.
 */
#include "foundation/records/DataStyleTable.h"

#include "engine/HtmlColor.h"

// Spaces around the colour text are trimmed before parsing, and a failed parse falls back to
// kClassicGreen. The other values are stored as given, so the caller answers for their range.
DataStyleTable::DataStyleTable(int indexBackCard, int indexCards, int indexTrackMusic, int indexColorTable,
                               const QString& colorString, int isColorBackground, int indexAnimTable,
                               int indexPatternTable, int patternColorStyle, int seedColorTableStyle)
    : indexBackCard(indexBackCard), indexCards(indexCards), indexTrackMusic(indexTrackMusic),
      indexColorTable(indexColorTable),
      colorTable(engine::ParseHtmlColor(colorString.trimmed()).value_or(kClassicGreen)),
      isColorBackground(isColorBackground), indexAnimTable(indexAnimTable), indexPatternTable(indexPatternTable),
      patternColorStyle(patternColorStyle), seedColorTableStyle(seedColorTableStyle) {}
