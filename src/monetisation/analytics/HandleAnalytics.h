#pragma once

#include "foundation/ZR.h"
#include "monetisation/coins/PrecState.h"

#include <QString>

/// One operation for each thing the game counts. Each sends a named event to the engine's analytics and, once
/// Constants::FIREBASE_READY is set, a copy to the app services' analytics.
class HandleAnalytics {
public:
    HandleAnalytics() = delete;

    // Navigation and messages. Without a code or an id, nothing is sent.
    static void SelectContent(const QString& contentType, const QString& nameContent);
    static void PopUpMessage(const QString& analyticsCode, const QString& result);
    static void ReadMessageInBox(const QString& analyticsCode);
    static void ActionMessageInBox(const QString& analyticsCode, const QString& result);
    static void AnalyticsRateUs(const QString& id, int value);

    // Games.
    static void GameStarted(ZR::TypeGame typeGame, bool isKlondike1, int typeVegas, bool sequenceFromServer);
    static void GameEnded(ZR::TypeGame typeGame, const QString& complete, bool isKlondike1, int typeVegas,
                          bool sequenceFromServer, int time, bool isBot);
    static void UndoCount(const QString& count);
    static void UseMagneticFunction(ZR::TypeGame typeGame, bool isKlondike1, const QString& gender);
    static void UseShuffleFunction(ZR::TypeGame typeGame, const QString& gender);
    static void StartGameFromDeepLink();

    // Profile, social and first run.
    static void SelectGender(const QString& gender);
    static void SelectSkinOnStart(const QString& skin);
    static void ClickSaveChangeUserName();
    static void PopUpSaveChangeUserName(const QString& result);
    static void PopUpSaveUsernameErrorCoins(const QString& result);
    static void ClickOpenAvatarChoice();
    static void ClickBannerAvatarPremium();
    static void ViewStatsOtherPlayer();
    static void PressBtChallengeAgain();
    static void ResultShare(const QString& result, const QString& targetApp);
    static void ClickDownloadGames(const QString& game);
    static void AnalyticsVarenzo(const QString& result);

    // Goods bought with coins.
    static void PressPurchaseAvatar();
    static void SuccessPurchaseAvatar(const QString& nameAvatar);
    static void OpenPopUpCoinsFailPurchaseAvatar(const QString& result);
    static void PressPurchaseRemoveAdsCoins();
    static void SuccessPurchaseSubscriptionCoins();
    static void OpenPopUpCoinsFailPurchaseSubCoinsRemoveAds(const QString& result);

    // Products sold for money. A result is "success" or the store's reason for the failure.
    static void PressPurchaseRemoveAdsMoney(const QString& idProduct);
    static void ResultPurchaseRemoveAdsMoney(const QString& type, const QString& result);
    static void PressPurchaseCoinsPack(const QString& idProduct);
    static void ResultPurchaseCoinsPack(const QString& type, const QString& result, PrecState precState);
    static void PressPurchaseDoubleCoinsPiggy();
    static void ResultPurchaseDoubleCoinsPiggy(const QString& result);

    // The piggy bank and rewarded videos. A video's result is "OnUserEarned", "OnFailLoad" or "OnFailShow".
    static void BreakPiggy(const QString& result);
    static void ResultPiggyVideoReward(const QString& result);
    static void ResultDoubleCoinsVideoReward(const QString& result);
    static void PressDoubleCoinsOnEndGame(const QString& result);
    static void PopUpLockDay(const QString& result);
    static void ResultLockVideoReward(const QString& result);
    static void ResultMagneticVideoReward(const QString& result);
    static void ResultShuffleVideoReward(const QString& result);

    // Power-up offers.
    static void PressPopUpPurchaseMagnetCoins(const QString& result);
    static void PressPopUpPurchaseMagnet(const QString& result);
    static void PressPopUpPurchaseShuffleCoins(const QString& result);
    static void PressPopUpPurchaseShuffle(const QString& result);
    static void PressPopUpAutomaticShuffleCoins(const QString& result);
    static void PressPopUpAutomaticShuffle(const QString& result);
    static void SuccessPurchaseMagnetCoins();
    static void SuccessPurchaseShuffleCoins();
    static void FailPurchseMagnetCoins(const QString& result);
    static void FailPurchseShuffleCoins(const QString& result);

    // Presses that only the engine's analytics counts.
    static void PressPopUpDisclaimer();
    static void PressPopUpMigration();
    static void PressPopUpMigrationDenied();
    static void PressSelectCardPopUpWelcome();
    static void PressButtonPlay();
    static void PressBtSinglePlayer();
    static void PressBtMultiPlayer();
    static void PressBtChallengeDay();
    static void PressBtVegas();
    static void PressBtPlayVegas();
    static void PressPopUpNoCoinsVegas(const QString& result);
    static void PressBtPlayChallengeDay();
    static void CardsVegasPositioned(int cards);
};
