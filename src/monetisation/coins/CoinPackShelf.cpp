/*
 * Writes the texts of the coin pack buttons. Titles, prices and amounts are separate passes, so a
 * caller can fill or blank each one by itself, and each pass finds a tile's row in kCoinPacks
 * through Pack().
 */
#include "monetisation/coins/CoinPackShelf.h"

#include "foundation/Lang.h"
#include "monetisation/coins/CoinPacks.h"
#include "monetisation/store/Purchases.h"

const CoinPack& CoinPackTile::Pack() const {
    // For a value outside the table the index is 5, one past the last pack, so at() throws instead
    // of reading beyond the array.
    return kCoinPacks.at(std::ranges::find(kCoinPacks, value, &CoinPack::value) - kCoinPacks.begin());
}

void CoinPackShelf::ShowTitles() {
    textDiscount.SetText(Lang::_L("BEST_VALUE"));
    for (CoinPackTile* tile : Tiles()) {
        const bool isMystery = tile->Pack().shortCode == nullptr;
        tile->title.SetText(Lang::_L(tile->Pack().titleKey).toUpper());
        tile->subtitle.SetText(Lang::_L("SUBTITLE_COINS_MYSTERY"));
        tile->subtitle.SetActive(isMystery);
        tile->coins.SetActive(!isMystery);
    }
}

void CoinPackShelf::ShowPrices() {
    for (CoinPackTile* tile : Tiles())
        tile->price.SetText(Purchases::MoneyPrice(tile->Pack().productId));
}

void CoinPackShelf::ShowAmounts(const GoodsList& goods) {
    for (CoinPackTile* tile : Tiles())
        tile->coins.SetText(Purchases::CoinPrice(goods, tile->Pack().shortCode));
}

void CoinPackShelf::BlankAmounts(const QString& text) {
    for (CoinPackTile* tile : Tiles())
        tile->coins.SetText(text);
}

void CoinPackShelf::BlankPrices() {
    for (CoinPackTile* tile : Tiles())
        tile->price.SetText(Purchases::kOffline);
}
