#pragma once

#include "engine/Object.h"
#include "table/cards/CardList.h"
#include "table/effects/CSfx.h"

#include <QPointF>
#include <QVector3D>

class GameManagerSolitaire;

/// The show of a shuffle: the stock gathers in the middle of the screen, splits, is riffled and goes back. It moves the
/// cards' pictures only; their order is changed elsewhere.
class ShuffleAnimation : public engine::Object {
    Q_OBJECT

public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    /// The pause between two steps, in seconds.
    static constexpr double SpeedTransition = 1;

    explicit ShuffleAnimation(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    /// Ends as the cards set off for the stock.
    engine::Routine Play();
    /// Puts the stock's cards exactly in their place, at their usual size.
    void SquareUpStock() const;

private:
    /// A flight. Its start is at a random moment of the next half second, or else at the end of it.
    struct Flight {
        QVector3D to;
        float speed;
        float scaleFactor = 1;
        bool randomize = true;
        float tilt = 0;
    };

    void CalculateOffset();
    void Align(Alignment alignment);

    void Gather();
    void Split();
    void SendHalfPack(const CardList& half, float side) const;
    engine::Routine Riffle();
    engine::Routine DropFromHalf(CardList half, qsizetype index);
    void Return();

    static void TweenAnimation(CCard& currentCard, const Flight& flight);
    /// Only one call in `threshold` + 1 is heard.
    void PlaySound(CCard* card, int threshold, float delay, CSfx::AUDIOEFFECTS clip, float volume);

    GameManagerSolitaire& gameManager;
    /// From the aligned point of the screen to the centre point, in pixels, y upwards.
    QPointF offset;
    /// How far from the centre point the half-packs lie.
    float offsetWaypoint = 0;
    QVector3D centerWaypoint;
    CardList aEven;
    CardList aOdd;
    int indexSound = 0;
};
