/*
 * Puts a disc and a number on the stock in Vegas games and fits both to the screen. Start creates
 * them and hands the text to GameManagerSolitaire; ChangeFontSize then resizes them after each
 * rotation. In other games Start leaves both pointers null and does not subscribe, so
 * ChangeFontSize is never reached without them.
 */
#include "table/vegas/CDeckInput.h"

#include "engine/world/Text.h"
#include "foundation/CGlobals.h"
#include "rules/GameManagerSolitaire.h"
#include "table/backgrounds/Scenery.h"
#include "table/layout/DrawDepth.h"
#include "table/layout/TableGeometry.h"

namespace {

struct LabelSize {
    float font;
    float disc;
};

// Both formulas meet at 3 and 0.5 for a ratio of 0.5. A ratio of 0.75 gives a font of 4 and a disc
// of 0.7.
LabelSize PortraitSize(float shortRatio) {
    const float wider = shortRatio - 0.5f;
    return wider > 0 ? LabelSize{3 + 4 * wider, 0.5f + 0.8f * wider} : LabelSize{3 + 5 * wider, shortRatio};
}

// A ratio of 2.2 gives 6.4 and 1.08, and 1.6 gives 5.2 and 0.8.
LabelSize LandscapeSize(float longRatio) {
    const float longer = longRatio - 2;
    return {6 + 2 * longer, 1 + (longer > 0 ? 0.4f : 0.5f) * longer};
}

} // namespace

void CDeckInput::Start() {
    constexpr float kDiscWidth = 1.15f;
    if (!CGlobals::IsVegas())
        return;
    circle = CreateScenery(this, "Vegas/stockDisc", kDiscWidth, DrawDepth::kStockHint);
    textCard = engine::Create<world::Text>("textCard", this);
    textCard->SetDepth(DrawDepth::kStockHint);
    textCard->SetText(QString::number(GameManagerSolitaire::instance->numMoves));
    GameManagerSolitaire::instance->textCardVegas = textCard;

    CSetLayout::OnEndDeviceRotation.Add(this, &CDeckInput::ChangeFontSize);
    // The event reports only rotations, so the first size is set here.
    ChangeFontSize(CSetLayout::ScreenOrientation());
}

void CDeckInput::ChangeFontSize(CSetLayout::ORIENTATION orientation) {
    const ScreenShape shape = ScreenShape::Current();
    const LabelSize size = orientation == CSetLayout::ORIENTATION::PORTRAIT ? PortraitSize(shape.shortRatio)
                                                                            : LandscapeSize(shape.longRatio);
    textCard->SetFontSize(size.font);
    circle->SetLocalScale({size.disc, size.disc, 1});
}
