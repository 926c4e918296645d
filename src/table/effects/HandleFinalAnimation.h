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
    /// From now on the rings lie behind the result. What of them would show around it fades away, and comes back
    /// where a turn of the screen brings it under the result. Does nothing when there was no celebration.
    void KeepBehindResult();
    /// Ends the celebration, before its table is removed.
    void Stop();

protected:
    void Update() override;

private:
    void FlyToCentre(const QString& suit);
    engine::Routine AnimExplosionCards();
    void FormRings(float duration);
    void EnableRotation() { startRotating = true; }
    void FollowRotation(CSetLayout::ORIENTATION orientation);
    void FadeWhatShowsAroundResult();

    GameManagerSolitaire& gameManager;
    CSetLayout::ORIENTATION currentOrientation = CSetLayout::ORIENTATION::PORTRAIT;
    enum class Stage { None, Rings, BehindResult } stage = Stage::None;
};
