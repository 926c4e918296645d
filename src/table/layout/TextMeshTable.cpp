/*
 * Sizes the table's counters from the font size recorded by the first Initialize, so that repeated
 * corrections never compound.
 */
#include "table/layout/TextMeshTable.h"

#include "foundation/Constants.h"
#include "foundation/Lang.h"
#include "table/layout/DrawDepth.h"

void TextMeshTable::Awake() {
    constexpr float kFontSize = 2.2f;
    SetFontSize(kFontSize);
    SetDepth(DrawDepth::kTexts);
}

void TextMeshTable::Initialize(const QString& firstText, QPointF pivotPoint, bool isPortrait,
                               float correctionFontSize) {
    if (!std::exchange(isInitialized, true)) {
        fontSizePortrait = FontSize();
        SetText(firstText);
    }
    SetPivot(pivotPoint);
    UpdateFontSize(isPortrait, correctionFontSize);
}

void TextMeshTable::UpdateFontSize(bool isPortrait, float correction) {
    // Landscape doubles the size and applies the correction only below a ratio of 2: with 0.8, a
    // size of 2.2 becomes 3.52, on longer screens 4.4.
    if (isPortrait)
        SetFontSize(fontSizePortrait * correction);
    else
        SetFontSize(2 * fontSizePortrait * (Constants::RATIO_SCREEN_LANDSCAPE < 2 ? correction : 1));
}

QString TextMeshTable::Caption(const QString& key, const QString& value) {
    return Lang::_L(key).trimmed() + ": " + value;
}
