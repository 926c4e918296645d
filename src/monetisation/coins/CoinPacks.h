// The five packs of coins that are sold for money.
#pragma once

#include "foundation/Constants.h"

#include <algorithm>
#include <array>

struct CoinPack {
    /// What the pack's button passes.
    const char* value;
    const char* productId;
    /// The server's good whose price is the pack's size; null for the mystery pack.
    const char* shortCode;
    const char* titleKey;
};

inline constexpr auto kCoinPacks = std::to_array<CoinPack>({
    {"small", "small_coins_pack", Constants::SHORTCODE_COINS_SMALL, "TITLE_COINS_SMALL"},
    {"mistery", "mistery_coins_pack", nullptr, "TITLE_COINS_MYSTERY"},
    {"medium", "medium_coins_pack", Constants::SHORTCODE_COINS_MEDIUM, "TITLE_COINS_MEDIUM"},
    {"big", "big_coins_pack", Constants::SHORTCODE_COINS_BIG, "TITLE_COINS_BIG"},
    {"huge", "huge_coins_pack", Constants::SHORTCODE_COINS_HUGE, "TITLE_COINS_HUGE"},
});

/// The product behind a button's value; the empty id for any other value.
inline QString CoinPackProductId(const QString& value) {
    const auto* pack = std::ranges::find(kCoinPacks, value, &CoinPack::value);
    return pack == kCoinPacks.end() ? QString() : pack->productId;
}
