#pragma once

/// One of the ways to buy the adverts away.
struct AdsRemoval {
    /// Whether a running removal makes this one pointless. If so, the player is told.
    bool AlertIfCovered() const;
    /// Switches the adverts off at once, and thanks the player.
    void Activate() const;

    /// The account's name for it. Its texts are "ALERT_" and "SUCCESS_" followed by this.
    const char* code;
    /// The store's product; null for the removal that is sold for coins.
    const char* productId;
    /// A running removal covers those of its own rank and below.
    int rank;
};

inline constexpr AdsRemoval kRemovalForCoins{"REMOVE_ADS_TEMP_COINS", nullptr, 0};
inline constexpr AdsRemoval kSubscriptionRemoval{"REMOVE_ADS_SUBS", "remove_ads_subs", 1};
inline constexpr AdsRemoval kTemporaryRemoval{"REMOVE_ADS_TEMP", "remove_ads_temporary", 2};
inline constexpr AdsRemoval kPermanentRemoval{"REMOVE_ADS_PERM", "remove_ads_permanent", 3};
