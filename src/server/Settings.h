#pragma once

#include "server/Time.h"

#include <QJsonObject>
#include <QMap>

namespace server {

/// Every amount, period and limit that the server chooses, with its default. docs/server.md names them as a settings
/// file spells them.
struct Settings {
    /// Throws std::runtime_error for an unknown member or a value out of range.
    static Settings FromJson(const QJsonObject& json, bool embedded = false);

    int Coins(const QString& shortCode) const { return coins.value(shortCode); }

    /// What things cost and pay. Clients are sent this same table.
    QMap<QString, int> coins{
        {"COINS_SINGLE_1", 20},
        {"COINS_SINGLE_3", 40},
        {"COINS_PRICE_VEGAS_1", 185},
        {"COINS_PRICE_VEGAS_2", 378},
        {"COINS_PRICE_VEGAS_3", 758},
        {"COINS_GAIN_VEGAS_1", 8},
        {"COINS_GAIN_VEGAS_2", 18},
        {"COINS_GAIN_VEGAS_3", 40},
        {"COINS_DAY_COMPLETE_1", 10},
        {"COINS_DAY_COMPLETE_2", 20},
        {"COINS_DAY_COMPLETE_3", 30},
        {"COINS_DAY_COMPLETE_4", 40},
        {"COINS_MONTH_COMPLETE", 1000},
        {"COINS_MUILTIPLAYER", 15}, // The clients spell it so.
        {"COINS_INVITE_REWARD", 200},
        {"COINS_CHANGE_DISPLAYNAME", 10499},
        {"COINS_SHUFFLE", 50},
        {"COINS_MAGNET", 50},
        {"THRESHOLD_PIGGY", 100},
        {"SHUFFLE", 1},
        {"MAGNET", 3},
        {"COINS_MULTIPLIER", 2},
    };

    /// The store's price of each good; for a pack of coins, its size.
    QMap<QString, int> goods{
        {"COINS_SMALL", 500},       {"COINS_MEDIUM", 1500},          {"COINS_BIG", 5000},
        {"COINS_HUGE", 15000},      {"premium_Grevane", 1500},       {"premium_Tusker", 1500},
        {"premium_Mirelle", 2000},  {"premium_Selvane", 2000},       {"premium_Dravossi", 2500},
        {"premium_Quessin", 2500},  {"premium_Vornal", 3000},        {"premium_Feliqa", 3000},
        {"premium_Grinwald", 4000}, {"premium_Tillvex", 4000},       {"premium_Corvath", 5000},
        {"premium_Amarel", 5000},   {"REMOVE_ADS_TEMP_COINS", 5000},
    };

    // Accounts
    int startingCoins = 250;
    int startingShuffles = 1;
    int welcomeCoins1 = 50;
    int welcomeCoins2 = 75;
    int welcomeCoins3 = 100;
    int invitationRewardsPerDay = 5;
    int minNameLength = 3;
    int maxNameLength = 24;
    Millis sessionIdle = 30 * kDay;
    int minimumVersion = 130;
    int latestVersion = 130;
    bool cheatingCombo = false;
    int forceRemoveAds = 0;

    // Store
    bool simulatedPurchases = false;
    int mysteryCoinsMin = 500;
    int mysteryCoinsMax = 5000;
    Millis removalForCoins = 7 * kDay;
    Millis removalSubscription = 30 * kDay;
    Millis removalTemporary = 90 * kDay;
    Millis videoRewardGap = 3 * kSecond;
    /// Of each kind, in any 24 hours: the server cannot see whether a video was watched.
    int videoRewardsPerDay = 20;
    Millis unusedCreditDelay = kMinute;

    // Games
    int dealsPerAdOffer = 3;
    int rememberedDeals = 10;
    /// The shortest game that a result may claim as won.
    Millis minWin = 20 * kSecond;
    /// What a result's game may overrun the real time it had, for the delays between clocks.
    Millis playTimeSlack = 5 * kSecond;
    /// How long each counted game's hand-out and length are kept, for fitting later games beside it.
    Millis playMemory = kDay;
    /// How long before its account began a game that the device dealt by itself may have begun.
    Millis offlineHeadStart = kHour;
    /// The most games that count for one account in any 24 hours, more than anyone plays.
    int paidGamesPerDay = 300;
    int dailyMonths = 3;
    int dailyDrawThreeOneIn = 5;
    int dailyLossLimit = 3;
    Millis dailyLock = kHour;
    int leaderboardSize = 100;

    // Challenges
    int maxChallenges = 10;
    Millis challengeDuration = kDay;
    int botScoreMin = 600;
    int botScoreMax = 1600;
    int botScoreDropPerLevel = 150;
    /// The most challenge prizes paid in any 24 hours between the same two people, whichever won, and to one player in
    /// all.
    int challengePrizesPerPairPerDay = 3;
    int challengePrizesPerDay = 30;
    Millis lobbyWait = 5 * kSecond;
    Millis lobbyLife = 30 * kSecond;

    // Lists and mail
    int maxPageSize = 150;
    Millis confirmationLife = 30 * kDay;
    int inboxSize = 50;
    int winsBeforeRating = 10;
    int mailFieldBytes = 16 * 1024;
    int mailsPerDay = 20;

    // Connections
    Millis handshakeTimeout = 5 * kSecond;
    Millis requestTimeout = 30 * kSecond;
    int maxConnections = 10000;
    int maxConnectionsPerAddress = 64;
    int maxQueuedFrames = 256;
    /// Per player: the first answers to requests that the client may send again.
    int durableAnswersKept = 100;
};

} // namespace server
