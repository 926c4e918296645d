/*
 * Plays the shuffle in timed steps: Play works out the centre point, then gathers, splits, riffles
 * and returns the stock, with a pause after each step for the flights. Gather parts the stock into
 * two halves by even and odd index; Split and Riffle work on those lists, while Return goes
 * through the stock again. The flights all go through TweenAnimation, and the sounds are thinned
 * out by one shared counter, indexSound, which each step resets.
 */
#include "rules/powerups/ShuffleAnimation.h"

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Window.h"
#include "engine/world/Camera.h"
#include "rules/GameManagerSolitaire.h"
#include "table/cards/CCard.h"
#include "table/layout/CSetLayoutSolitaire.h"

using enum CSfx::AUDIOEFFECTS;

namespace {

constexpr float OFFSET_WAYPOINT = 1.3f;
/// The cards are this much larger while they are riffled.
constexpr float FACTOR_SCALE = 1.3f;
/// The distance in z between two cards of a pack.
constexpr float STEP = 0.15f;
/// The share of the table's animation time that a flight takes.
constexpr float SpeedAnimation = 0.8f;
constexpr float MinRange = 0.01f;
constexpr float MaxRange = 0.5f;

/// Of a whole pack on the move, one card in six is heard.
constexpr int kPackThreshold = 5;
constexpr float kPackVolume = 0.3f;
constexpr float kRiffleVolume = 0.6f;

/// The top card of a pack is the nearest to the camera.
QVector3D InPack(QVector3D pack, qsizetype index, qsizetype count) {
    // Of ten cards, index 0 lies at z 1.5 and index 9 at 0.15, so even the lowest is clear of z 0.
    return {pack.x(), pack.y(), STEP * float(count - index)};
}

} // namespace

engine::Routine ShuffleAnimation::Play() {
    constexpr double kTimeToGather = 0.6;
    CalculateOffset();
    Align(Alignment::MiddleCenter);
    Gather();
    co_await engine::Seconds{SpeedTransition + kTimeToGather};
    Split();
    co_await engine::Seconds{SpeedTransition};
    co_await Riffle();
    co_await engine::Seconds{SpeedTransition};
    Return();
}

void ShuffleAnimation::CalculateOffset() {
    constexpr float kLandscapeWaypoint = 2.5f;
    const ScreenShape shape = ScreenShape::Current();
    if (!shape.isPortrait) {
        const bool isFullScreen = engine::Runtime::Current().MainWindow().visibility() == QWindow::FullScreen;
        offset.setY(isFullScreen ? -160 : -60);
        offsetWaypoint = kLandscapeWaypoint;
        return;
    }
    // A longRatio of 1.5 gives 0.5: the half-packs lie 1.55 from the centre and, if the test below
    // holds, y becomes -80. From 2 upwards the value is 0.
    const float squatness = std::max(0.f, 2 - shape.longRatio);
    offsetWaypoint = OFFSET_WAYPOINT + 0.5f * squatness;
    if (shape.shortRatio >= 0.5f)
        offset.setY(-70 - 20 * squatness);
}

void ShuffleAnimation::Align(Alignment alignment) {
    // The enumerators run row by row, so dividing by three gives row and column: MiddleCenter, 4,
    // is row 1 and column 1, the point (0.5, 0.5) before the offset.
    const auto [row, column] = std::div(int(alignment), 3);
    const QSize screen = engine::Screen::Current().Size();
    centerWaypoint = world::Camera::Main().PointOnTable(
        {column / 2.0 + offset.x() / screen.width(), 1 - row / 2.0 + offset.y() / screen.height()});
}

void ShuffleAnimation::Gather() {
    constexpr int kLift = 100;
    const CardList& stock = gameManager.cardsDeck;
    aEven.clear();
    aOdd.clear();
    indexSound = 0;
    for (qsizetype index = 0; index < stock.size(); ++index) {
        CCard& card = *stock[index];
        (index % 2 == 0 ? aEven : aOdd).append(&card);
        card.setDepth(card.depth + kLift);
        PlaySound(&card, kPackThreshold, 0, START_MOVE_CARD, kPackVolume);
        TweenAnimation(card, {InPack(centerWaypoint, index, stock.size()), SpeedAnimation, FACTOR_SCALE});
    }
}

void ShuffleAnimation::Split() {
    indexSound = 0;
    for (CCard* card : std::as_const(aEven))
        PlaySound(card, kPackThreshold, CSfx::kUsualDelay, SHUFFLE_CARDS, 1);
    SendHalfPack(aEven, -1);
    SendHalfPack(aOdd, 1);
}

void ShuffleAnimation::SendHalfPack(const CardList& half, float side) const {
    constexpr float kMostTilt = 3;
    const QVector3D pack = centerWaypoint + QVector3D(side * offsetWaypoint, 0, 0);
    for (qsizetype index = 0; index < half.size(); ++index)
        TweenAnimation(*half[index], {.to = InPack(pack, index, half.size()),
                                      .speed = SpeedAnimation,
                                      .tilt = engine::RandomFloat(-kMostTilt, kMostTilt)});
}

engine::Routine ShuffleAnimation::Riffle() {
    indexSound = 0;
    // aEven has as many cards as aOdd or one more, so its size covers both: seven cards make four
    // rounds, and in the last one aOdd has none to drop.
    for (qsizetype index = 0; index < aEven.size(); ++index) {
        co_await DropFromHalf(aEven, index);
        co_await DropFromHalf(aOdd, index);
        // If the odd card is missing, the last of its half stands in. With a single card in the
        // stock the index is -1 and value() gives null, which PlaySound skips.
        PlaySound(aOdd.value(std::min(index, aOdd.size() - 1)), 0, CSfx::kUsualDelay, START_MOVE_CARD, kRiffleVolume);
    }
}

engine::Routine ShuffleAnimation::DropFromHalf(CardList half, qsizetype index) {
    constexpr float kSoundDelay = 0.2f;
    constexpr double kBetweenCards = 0.1;
    if (CCard* card = half.value(index)) {
        PlaySound(card, 1, kSoundDelay, START_MOVE_CARD, kRiffleVolume);
        // The fixed delay keeps the cards in order: they leave 0.1 seconds apart, while random
        // starts could differ by almost half a second.
        TweenAnimation(
            *card, {.to = InPack(centerWaypoint, index, aEven.size()), .speed = SpeedAnimation, .randomize = false});
    }
    co_await engine::Seconds{kBetweenCards};
}

void ShuffleAnimation::Return() {
    constexpr float kReturnSpeed = 0.5f;
    indexSound = 0;
    for (CCard* card : std::as_const(gameManager.cardsDeck)) {
        // The inverse undoes Gather's enlargement, as the flights in between leave the size alone.
        TweenAnimation(*card, {gameManager.HomeOf(*card), kReturnSpeed, 1 / FACTOR_SCALE});
        PlaySound(card, kPackThreshold, 0, START_MOVE_CARD, kPackVolume);
    }
}

// Play ends while the cards are still flying, and multiplying by 1.3 and its inverse may leave a
// rounding error; here place, turn and size are set outright.
void ShuffleAnimation::SquareUpStock() const {
    for (CCard* card : std::as_const(gameManager.cardsDeck)) {
        card->Settle();
        TweenTransformParams{gameManager.HomeOf(*card), CCard::kFaceDown, gameManager.layoutTable->CardScale()}.ApplyTo(
            *card);
    }
}

void ShuffleAnimation::TweenAnimation(CCard& currentCard, const Flight& flight) {
    // The factor applies to the size of this moment, so a flight begun while Gather's is still
    // running would start from a half-grown card.
    const QVector3D scale = currentCard.LocalScale() * QVector3D(flight.scaleFactor, flight.scaleFactor, 1);
    currentCard.setTweenParam(currentCard.Pose(), {flight.to, world::TurnAboutZ(flight.tilt) * CCard::kFaceDown, scale},
                              flight.randomize ? engine::RandomFloat(MinRange, MaxRange) : MaxRange,
                              CSetLayout::GLOBAL_ANIMATION_SPEED * flight.speed);
}

void ShuffleAnimation::PlaySound(CCard* card, int threshold, float delay, CSfx::AUDIOEFFECTS clip, float volume) {
    // With a threshold of 5 the calls 1, 7 and 13 are heard. A null card uses up its turn in
    // silence.
    if (indexSound > threshold)
        indexSound = 0;
    if (indexSound++ == 0 && card)
        CSfx::Play(*card, clip, delay, volume);
}
