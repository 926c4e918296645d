#pragma once

#include "engine/Object.h"

class ScreenViewTutorial;

/// Explains the shuffle, and in a later game the magnet, once on each installation.
class HandleTutorial : public engine::Object {
    Q_OBJECT

public:
    enum class TYPE_TUTORIAL { MAGNETIC, SHUFFLE };

    static inline engine::Ref<HandleTutorial> instance;
    static HandleTutorial* getInstance() { return instance; }
    // That tutorial is still to be seen.
    static inline bool shuffleFirstTime = false;
    static inline bool magneticFirstTime = false;

    /// After each deal: shows the tutorial that is due, in the kinds of game that have both power-ups.
    void Initialized();
    void ShowAllTutorial();
    void ShowShuffleTutorial();
    void ShowMagneticTutorial();

    /// Closes the overlay and notes its tutorial as seen.
    void FinishClick();
    void FinishShuffleTutorialBt();
    void FinishMagneticTutorialBt();

protected:
    void Awake() override { instance = this; }

private:
    void ChooseTypeOfTutorial();
    ScreenViewTutorial& CreateOverlay();
    void DestroyGO();

    engine::Ref<ScreenViewTutorial> overlay;
};
