#pragma once

#include "table/layout/CSetLayout.h"

class GameManagerSolitaire;

/// The celebration of a win: the foundations fly to the middle, spread into four rings, and every card spins.
class HandleFinalAnimation : public engine::Object {
    Q_OBJECT

public:
    explicit HandleFinalAnimation(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    static inline bool startRotating = false;

    void StartFinalAnimation(CSetLayout::ORIENTATION orientation);
    /// Closes the rings into one pile at their middle, where the result covers them: on most shapes of screen the
    /// outer ring would show around it. Does nothing when there was no celebration.
    void GatherBehindResult();
    /// Ends the celebration, before its table is removed.
    void Stop();

protected:
    void Update() override;

private:
    void FlyToCentre(const QString& suit);
    engine::Routine AnimExplosionCards();
    void FormRings(float duration);
    void Gather(float duration);
    void EnableRotation() { startRotating = true; }
    void FollowRotation(CSetLayout::ORIENTATION orientation);

    GameManagerSolitaire& gameManager;
    CSetLayout::ORIENTATION currentOrientation = CSetLayout::ORIENTATION::PORTRAIT;
    enum class Stage { None, Rings, Gathered } stage = Stage::None;
};
