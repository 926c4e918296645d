#include "monetisation/analytics/HandleAnalytics.h"

void HandleAnalytics::SelectContent(const QString&, const QString&) {}
void HandleAnalytics::PopUpMessage(const QString&, const QString&) {}
void HandleAnalytics::ReadMessageInBox(const QString&) {}
void HandleAnalytics::ActionMessageInBox(const QString&, const QString&) {}
void HandleAnalytics::AnalyticsRateUs(const QString&, int) {}
void HandleAnalytics::GameStarted(ZR::TypeGame, bool, int, bool) {}
void HandleAnalytics::GameEnded(ZR::TypeGame, const QString&, bool, int, bool, int, bool) {}
void HandleAnalytics::UndoCount(const QString&) {}
void HandleAnalytics::UseMagneticFunction(ZR::TypeGame, bool, const QString&) {}
void HandleAnalytics::UseShuffleFunction(ZR::TypeGame, const QString&) {}
void HandleAnalytics::StartGameFromDeepLink() {}
void HandleAnalytics::SelectGender(const QString&) {}
void HandleAnalytics::SelectSkinOnStart(const QString&) {}
void HandleAnalytics::ClickSaveChangeUserName() {}
void HandleAnalytics::PopUpSaveChangeUserName(const QString&) {}
void HandleAnalytics::PopUpSaveUsernameErrorCoins(const QString&) {}
void HandleAnalytics::ClickOpenAvatarChoice() {}
void HandleAnalytics::ClickBannerAvatarPremium() {}
void HandleAnalytics::ViewStatsOtherPlayer() {}
void HandleAnalytics::PressBtChallengeAgain() {}
void HandleAnalytics::ResultShare(const QString&, const QString&) {}
void HandleAnalytics::ClickDownloadGames(const QString&) {}
void HandleAnalytics::AnalyticsVarenzo(const QString&) {}
void HandleAnalytics::PressPurchaseAvatar() {}
void HandleAnalytics::SuccessPurchaseAvatar(const QString&) {}
void HandleAnalytics::OpenPopUpCoinsFailPurchaseAvatar(const QString&) {}
void HandleAnalytics::PressPurchaseRemoveAdsCoins() {}
void HandleAnalytics::SuccessPurchaseSubscriptionCoins() {}
void HandleAnalytics::OpenPopUpCoinsFailPurchaseSubCoinsRemoveAds(const QString&) {}
void HandleAnalytics::PressPurchaseRemoveAdsMoney(const QString&) {}
void HandleAnalytics::ResultPurchaseRemoveAdsMoney(const QString&, const QString&) {}
void HandleAnalytics::PressPurchaseCoinsPack(const QString&) {}
void HandleAnalytics::ResultPurchaseCoinsPack(const QString&, const QString&, PrecState) {}
void HandleAnalytics::PressPurchaseDoubleCoinsPiggy() {}
void HandleAnalytics::ResultPurchaseDoubleCoinsPiggy(const QString&) {}
void HandleAnalytics::BreakPiggy(const QString&) {}
void HandleAnalytics::ResultPiggyVideoReward(const QString&) {}
void HandleAnalytics::ResultDoubleCoinsVideoReward(const QString&) {}
void HandleAnalytics::PressDoubleCoinsOnEndGame(const QString&) {}
void HandleAnalytics::PopUpLockDay(const QString&) {}
void HandleAnalytics::ResultLockVideoReward(const QString&) {}
void HandleAnalytics::ResultMagneticVideoReward(const QString&) {}
void HandleAnalytics::ResultShuffleVideoReward(const QString&) {}
void HandleAnalytics::PressPopUpPurchaseMagnetCoins(const QString&) {}
void HandleAnalytics::PressPopUpPurchaseMagnet(const QString&) {}
void HandleAnalytics::PressPopUpPurchaseShuffleCoins(const QString&) {}
void HandleAnalytics::PressPopUpPurchaseShuffle(const QString&) {}
void HandleAnalytics::PressPopUpAutomaticShuffleCoins(const QString&) {}
void HandleAnalytics::PressPopUpAutomaticShuffle(const QString&) {}
void HandleAnalytics::SuccessPurchaseMagnetCoins() {}
void HandleAnalytics::SuccessPurchaseShuffleCoins() {}
void HandleAnalytics::FailPurchseMagnetCoins(const QString&) {}
void HandleAnalytics::FailPurchseShuffleCoins(const QString&) {}
void HandleAnalytics::PressPopUpDisclaimer() {}
void HandleAnalytics::PressPopUpMigration() {}
void HandleAnalytics::PressPopUpMigrationDenied() {}
void HandleAnalytics::PressSelectCardPopUpWelcome() {}
void HandleAnalytics::PressButtonPlay() {}
void HandleAnalytics::PressBtSinglePlayer() {}
void HandleAnalytics::PressBtMultiPlayer() {}
void HandleAnalytics::PressBtChallengeDay() {}
void HandleAnalytics::PressBtVegas() {}
void HandleAnalytics::PressBtPlayVegas() {}
void HandleAnalytics::PressPopUpNoCoinsVegas(const QString&) {}
void HandleAnalytics::PressBtPlayChallengeDay() {}
