#pragma once

#include "backend/Fwd.h"
#include "engine/Object.h"

class GameManagerSolitaire;
class ShuffleAnimation;

/// The shuffle: spends one of the player's shuffles on the server, then deals the stock, the waste and the face-down
/// cards anew.
class ShuffleMode : public engine::Object {
    Q_OBJECT

public:
    explicit ShuffleMode(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    /// From the server's confirmation to the end of the animation.
    static inline bool shuffleModeActivated = false;
    /// 1 once a shuffle was used in this game.
    static inline int SHUFFLE_ACTIVATED_IN_GAME = 0;

    /// Shuffles, or offers shuffles to a player who has none. The offers call it too, while the table's input is off.
    void ButtonShuffle();
    /// Whether a shuffle could change anything for the player.
    bool IsWorthShuffling() const;
    /// Drops the shuffle under way, and the wait for one, when the table is cleared.
    void Halt();

protected:
    void Awake() override;

private:
    bool CheckExistCardsCloseOnStacks() const;
    void CheckShuffle();
    void RequestShuffle();
    void OnReply(const LogEventResponse& response, int request);
    void OnRequestFailed(const QString& message);
    void ShowError(const QString& message);
    void CallbackShuffleError();

    void EnableShuffle();
    void DoShuffle();
    engine::Routine NewAnimationCards();
    void Finish();

    void TakeTable();
    void GiveTableBack();

    GameManagerSolitaire& gameManager;
    ShuffleAnimation* animation = nullptr;
    /// Counts the requests, so that the reply to one that was given up is known as such.
    int lastRequest = 0;
};
