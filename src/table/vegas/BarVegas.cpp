/*
 * Keeps two faces of the coin bar, one for each orientation, and shows one of them.
 * UpdateSpotLights stores the new total, and a repeating call then moves the shown count towards
 * it one coin at a time.
 */
#include "table/vegas/BarVegas.h"

#include "engine/world/Text.h"
#include "foundation/Util.h"
#include "table/vegas/BarVegasFace.h"

void BarVegas::Awake() {
    GO_Portrait = engine::Create<BarVegasFace>("portrait", this, true);
    GO_Landscape = engine::Create<BarVegasFace>("landscape", this, false);
}

void BarVegas::Initialize(bool isPortrait) {
    GO_Portrait->SetActive(isPortrait);
    GO_Landscape->SetActive(!isPortrait);
}

void BarVegas::UpdateSpotLights(int numCards, int totCoins) {
    coinTotSommati = totCoins;
    // The hidden face is updated too, so it is right when the device turns. An odd card lights
    // nothing yet: 7 cards give 6 lamps.
    for (BarVegasFace* face : {GO_Portrait, GO_Landscape})
        face->LightLamps(numCards - numCards % 2);
    CalculateAddCoinsForSecond();
    AnimationSyncro();
}

/// A count takes a second, however far it has to go. One that is still running joins in.
void BarVegas::CalculateAddCoinsForSecond() {
    constexpr double stepTimeAnimCoin = 1;
    // Going from 10 to 60 takes 50 steps of 0.02 seconds. The minimum of 1 prevents a division by
    // zero when the total is unchanged.
    const int steps = std::max(1, std::abs(coinTotSommati - coinTotali));
    InvokeRepeating("InstantiateCoinWin", 0, stepTimeAnimCoin / steps, &BarVegas::InstantiateCoinWin);
}

void BarVegas::InstantiateCoinWin() {
    if (coinTotali == coinTotSommati) {
        CancelInvoke("InstantiateCoinWin");
        return;
    }
    const bool undo = coinTotSommati < coinTotali;
    coinTotali += undo ? -1 : 1;
    for (BarVegasFace* face : {GO_Portrait, GO_Landscape})
        face->text->SetText(Util::ConvertCoinsIntToString(coinTotali));
}

void BarVegas::AnimationSyncro() {
    (GO_Portrait->IsActiveSelf() ? GO_Portrait : GO_Landscape)->ReceiveCoin();
}
