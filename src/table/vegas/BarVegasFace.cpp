/*
 * Builds one face of the coin bar from a table of measures and animates it. Awake picks the
 * measures for the orientation given to the constructor and creates the plate, coin, text and
 * lamps. After that, LightLamps switches the lamps by their place in listSpot, while ReceiveCoin
 * enlarges the coin and Update shrinks it back frame by frame.
 */
#include "table/vegas/BarVegasFace.h"

#include "engine/Clock.h"
#include "engine/world/Text.h"
#include "table/backgrounds/Scenery.h"
#include "table/layout/DrawDepth.h"
#include "table/vegas/SpotLightBarVegas.h"

namespace {

// Everything that differs between the two orientations, so that Awake needs no further cases.
struct Look {
    const char* plate;
    float plateWidth;
    /// The first lamp of each line, and the way from one lamp to the next.
    std::array<QVector3D, 2> firstLamps;
    // Must suit half_numLight: in portrait, 25 steps of 0.36 lead from -4.5 to 4.5, and in
    // landscape 25 steps of 0.18 from -2.25 to 2.25, which centres the lines.
    QVector3D lampStep;
    float lampScale;
    QVector3D coinSpot;
    float coinWidth;
    QVector3D textSpot;
    QPointF textPivot;
    float fontSize;
};

constexpr Look kPortrait{.plate = "Vegas/barPortrait",
                         .plateWidth = 9.8f,
                         .firstLamps = {{{-4.5f, 0.56f, 0}, {-4.5f, -0.56f, 0}}},
                         .lampStep = {0.36f, 0, 0},
                         .lampScale = 0.5f,
                         .coinSpot = {-0.62f, 0, 0},
                         .coinWidth = 0.7f,
                         .textSpot = {-0.12f, 0, 0},
                         .textPivot = {0, 0.5},
                         .fontSize = 6};

constexpr Look kLandscape{.plate = "Vegas/barLandscape",
                          .plateWidth = 3.6f,
                          .firstLamps = {{{-1.56f, -2.25f, 0}, {1.56f, -2.25f, 0}}},
                          .lampStep = {0, 0.18f, 0},
                          .lampScale = 0.36f,
                          .coinSpot = {0, 0.7f, 0},
                          .coinWidth = 1.9f,
                          .textSpot = {0, -1.05f, 0},
                          .textPivot = {0.5, 0.5},
                          .fontSize = 8.5f};

constexpr QColor kGold(0xFF, 0xE0, 0x78);
constexpr float kCoinJump = 1.3f;
// The coin is back at its normal size 0.3 seconds after a jump to 1.3.
constexpr float kCoinShrinkPerSecond = 1;

} // namespace

void BarVegasFace::Awake() {
    const Look& look = isPortrait ? kPortrait : kLandscape;
    CreateScenery(this, look.plate, look.plateWidth, DrawDepth::kFrames);
    coin = CreateScenery(this, "Icons/coin", look.coinWidth, DrawDepth::kMarks);
    coin->SetLocalPosition(look.coinSpot);

    text = engine::Create<world::Text>("text", this);
    text->SetLocalPosition(look.textSpot);
    text->SetPivot(look.textPivot);
    text->SetFontSize(look.fontSize);
    text->SetColor(kGold);
    text->SetDepth(DrawDepth::kTexts);
    text->SetText("0");

    for (int index = 0; index < half_numLight; ++index) {
        // The inner loop runs over the two lines, so neighbours in listSpot face each other. A
        // count of 6 therefore lights three lamps in each line.
        for (const QVector3D& first : look.firstLamps) {
            listSpot.append(engine::Create<SpotLightBarVegas>("lamp", this));
            listSpot.last()->SetLocalPosition(first + look.lampStep * float(index));
            listSpot.last()->Scale(look.lampScale);
        }
    }
}

void BarVegasFace::LightLamps(int count) {
    // With a count of 0 the lamps go out at once, even on the visible face.
    const bool animates = IsActiveSelf() && count > 0;
    // Runs over all lamps, not just the first ones, so that a count that has dropped also puts
    // lamps out.
    for (int index = 0; index < listSpot.size(); ++index) {
        SpotLightBarVegas& lamp = *listSpot[index];
        if (index < count)
            animates ? lamp.OnAnim() : lamp.On();
        else
            animates ? lamp.OffAnim() : lamp.Off();
    }
}

void BarVegasFace::ReceiveCoin() {
    SetCoinScale(kCoinJump);
}

void BarVegasFace::Update() {
    // The lower limit stops a long frame from shrinking the coin below its normal size.
    if (const float scale = coin->LocalScale().x(); scale > 1)
        SetCoinScale(std::max(1.f, scale - kCoinShrinkPerSecond * engine::DeltaTime()));
}

void BarVegasFace::SetCoinScale(float scale) {
    coin->SetLocalScale({scale, scale, 1});
}
