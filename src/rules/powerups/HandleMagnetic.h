#pragma once

#include "engine/Object.h"

/// The magnet: while it is on, every card that fits its foundation goes there by itself.
class HandleMagnetic : public engine::Object {
    Q_OBJECT

public:
    /// The player has switched it on.
    static inline bool isMagneticOnBt = false;
    /// It is moving a card.
    static inline bool isMagneticActivate = false;
    /// It keeps the table's input off.
    static inline bool disableInput = false;
    static inline bool STOP = false;
    /// Auto-complete or the end of the game is under way.
    static inline bool automaticOrder = false;
    static inline bool magneticFirstActivationInGame = false;
    static inline bool isPopUpOpen = false;

    void MagneticActivationBt() {}
};
