#pragma once

#include "engine/world/Transform.h"

class BarVegasFace;

/// The coin bar of a Vegas table: lamps for the cards on the foundations, and a counter that runs to the coins won.
class BarVegas : public world::Transform {
    Q_OBJECT

public:
    /// Shows the face for that orientation.
    void Initialize(bool isPortrait);
    /// Lights a pair of lamps for every two cards, and starts counting towards `totCoins`.
    void UpdateSpotLights(int numCards, int totCoins);

    BarVegasFace* GO_Portrait = nullptr;
    BarVegasFace* GO_Landscape = nullptr;

protected:
    void Awake() override;

private:
    void CalculateAddCoinsForSecond();
    void InstantiateCoinWin();
    void AnimationSyncro();

    /// The count that is shown, and the one to reach.
    int coinTotali = 0;
    int coinTotSommati = 0;
};
