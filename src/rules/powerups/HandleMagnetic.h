#pragma once

#include "engine/Object.h"

class CCard;
class GameManagerSolitaire;

/// The magnet: while it is on, every card that fits its foundation goes there by itself.
class HandleMagnetic : public engine::Object {
    Q_OBJECT

public:
    explicit HandleMagnetic(GameManagerSolitaire& gameManager) : gameManager(gameManager) {}

    /// The player has switched it on.
    static inline bool isMagneticOnBt = false;
    /// It is moving cards.
    static inline bool isMagneticActivate = false;
    /// It keeps the table's input off.
    static inline bool disableInput = false;
    /// Holds the sweep: while it is set, no card moves by itself.
    static inline bool STOP = false;
    /// Auto-complete or the end of the game is under way.
    static inline bool automaticOrder = false;
    /// Its use in this game has been reported to analytics.
    static inline bool magneticFirstActivationInGame = false;
    /// The offer to buy it is up.
    static inline bool isPopUpOpen = false;

    /// Switches the magnet, or offers it to a player who does not own it.
    void MagneticActivationBt();
    void ActivateInteractionButtons(bool activate) const;
    static void IsPopUpOpened() { isPopUpOpen = false; }
    /// Frees the screen's orientation once the last card has landed.
    void DeferredCallLockOrientationPublic();
    /// Every card is home: neither power-up has anything left to do.
    static void OnFinishSetup();
    /// Drops the move under way, for whoever takes the game over.
    void Halt();

protected:
    void Start() override { IsPopUpOpened(); }
    void Update() override;

private:
    void ShowState() const;
    bool MayStartSweep() const;

    /// Sweeps the table again and again, until a sweep finds nothing.
    engine::Routine MagneticFunction();
    engine::Routine MagneticFunctionMethod();
    engine::Routine AttractTopOf(QString place);
    /// The top card of a pile or of the waste if it fits its foundation, else null.
    CCard* FittingTopOf(const QString& place) const;

    void TakeTable();
    void GiveTableBack();
    void DeferredCallLockOrientation();

    GameManagerSolitaire& gameManager;
    bool hasSweepFoundCard = false;
};
