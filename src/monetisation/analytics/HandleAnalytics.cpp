/*
 * Turns what happens in the game and the shop into named events for two analytics services. Most
 * methods go through Send, which reaches both; a few address the engine's service alone. Small
 * helpers add the recurring parameters, such as the result and the number of cards drawn. Nothing
 * is stored or queued here.
 */
#include "monetisation/analytics/HandleAnalytics.h"

#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Constants.h"
#include "monetisation/coins/CoinPacks.h"
#include "platform/Services.h"

#include <QJsonObject>

namespace {

/// A game of at most this many seconds was only looked at, and would spoil the completion rate.
constexpr int kLongestExcludedGame = 24;

// Passes the parameters on unchanged, booleans included, and does not wait for FIREBASE_READY.
void SendToEngine(const QString& name, const QJsonObject& parameters = {}) {
    platform::Services::Current().engineAnalytics.Record(name, parameters);
}

/// This service knows only texts and numbers, and what it gets before it is ready is lost.
void SendToAppServices(const QString& name, const QJsonObject& parameters) {
    if (!Constants::FIREBASE_READY)
        return;
    // A copy, because the loop below rewrites values that Send still hands to the engine's
    // service.
    QJsonObject sent = parameters;
    // QJsonValueRef writes through to the object, so the assignment changes the entry itself:
    // {"isBot": true} is sent as {"isBot": "True"}.
    for (QJsonValueRef value : sent)
        if (value.isBool())
            value = value.toBool() ? "True" : "False";
    platform::Services::Current().appAnalytics.Record(name, sent);
}

// The two services are independent: an event that the first one drops before it is ready still
// reaches the second.
void Send(const QString& name, const QJsonObject& parameters = {}) {
    SendToAppServices(name, parameters);
    SendToEngine(name, parameters);
}

// Given as text, because it is also appended to event names and parameter keys.
QString DrawCount(bool isKlondike1) {
    return isKlondike1 ? "1" : "3";
}

void SendResult(const QString& name, const QString& result) {
    Send(name, {{"result", result}});
}

// Sends the result twice, once under a common key and once under a key for the draw count. With
// IS_KLONDIKE_1 set, "Yes" becomes {"result": "Yes", "result_1": "Yes"}; otherwise the second key
// is "result_3". The count comes from the global, not from the caller.
void SendResultByDrawCount(const QString& name, const QString& result) {
    Send(name, {{"result", result}, {"result_" + DrawCount(CGlobals::IS_KLONDIKE_1), result}});
}

QString ReasonFor(PrecState precState) {
    // There is no default case, so that a compiler can warn when a state is added without a
    // reason. The empty text after the switch serves values outside the listed ones.
    switch (precState) {
    case PrecState::PREC_STATE_NULL:
        return "NONE";
    case PrecState::MAGNET:
        return "MAGNET";
    case PrecState::SHUFFLE:
        return "SHUFFLE";
    }
    return {};
}

} // namespace

// The services receive different shapes. For the type "menu" and the name "stats", the first gets
// select_content with {"menu": "stats"}, and the engine gets an event called menu with {"section":
// "stats"}.
void HandleAnalytics::SelectContent(const QString& contentType, const QString& nameContent) {
    SendToAppServices("select_content", {{contentType, nameContent}});
    SendToEngine(contentType, {{"section", nameContent}});
}

// A message without an analytics code is not tracked. The code becomes part of the event name, so
// "SALE" is sent as POP_UP_SALE; the two inbox methods below work alike with their own prefixes.
void HandleAnalytics::PopUpMessage(const QString& analyticsCode, const QString& result) {
    if (!analyticsCode.isEmpty())
        Send("POP_UP_" + analyticsCode, {{"openAction", result}});
}

void HandleAnalytics::ReadMessageInBox(const QString& analyticsCode) {
    if (!analyticsCode.isEmpty())
        Send("READ_" + analyticsCode);
}

void HandleAnalytics::ActionMessageInBox(const QString& analyticsCode, const QString& result) {
    if (!analyticsCode.isEmpty())
        Send("IN_BOX_" + analyticsCode, {{"openAction", result}});
}

// Here the id is the whole event name, without a prefix, and an empty one sends nothing. The vote
// stays a number.
void HandleAnalytics::AnalyticsRateUs(const QString& id, int value) {
    if (!id.isEmpty())
        Send(id, {{"vote", value}});
}

// Sends an event for the mode with its own details, then the common GameStarted event. A
// tournament has no event of its own and sends only the common one. The parameter typeVegas
// matters only for Vegas, and sequenceFromServer only for a single game.
void HandleAnalytics::GameStarted(ZR::TypeGame typeGame, bool isKlondike1, int typeVegas, bool sequenceFromServer) {
    switch (typeGame) {
    case ZR::TypeGame::SINGLE:
        Send("GameStartedSingle", {{"type", DrawCount(isKlondike1)},
                                   {"sequenceFromServer", sequenceFromServer ? "Yes" : "No"},
                                   {"country", CUser::COUNTRY}});
        break;
    case ZR::TypeGame::VEGAS:
        Send("GameStartedVegas", {{"typeVegas", typeVegas}, {"country", CUser::COUNTRY}});
        break;
    case ZR::TypeGame::CHALLENGE_DAY:
        Send("GameStartedChallengeDay", {{"type", DrawCount(isKlondike1)}, {"country", CUser::COUNTRY}});
        break;
    case ZR::TypeGame::MULTIPLAYER:
        // Without a known opponent the game counts as random. The test for a missing opponent has
        // to stand first, as it keeps the second half from reading through null.
        Send("GameStartedMulti",
             {{"country", CUser::COUNTRY}, {"random", !CGlobals::dataOpponent || CGlobals::dataOpponent->isRandom}});
        break;
    case ZR::TypeGame::TOURNMENT:
        break;
    }
    Send("GameStarted", {{"type", ZR::ToString(typeGame)}, {"country", CUser::COUNTRY}});
}

// Sends one event for the mode and, unlike GameStarted, no common one. A tournament sends nothing.
void HandleAnalytics::GameEnded(ZR::TypeGame typeGame, const QString& complete, bool isKlondike1, int typeVegas,
                                bool /*sequenceFromServer*/, int time, bool isBot) {
    // The limit is inclusive: 24 seconds gives "exclude", and 25 keeps the caller's value. The
    // replacement goes into the single and daily challenge events, while Vegas and multiplayer
    // send the value as it came in.
    const QString value = time <= kLongestExcludedGame ? "exclude" : complete;
    const QString drawCount = DrawCount(isKlondike1);
    // For a three-card game that was won with "Yes" this holds complete_3 and complete, both
    // "Yes", and typeCard "3", so results can be read per draw count or together.
    const QJsonObject byDrawCount{{"complete_" + drawCount, value}, {"complete", value}, {"typeCard", drawCount}};
    switch (typeGame) {
    case ZR::TypeGame::SINGLE:
        return Send("GameEndedSingle", byDrawCount);
    case ZR::TypeGame::CHALLENGE_DAY:
        return Send("GameEndedChallengeDay", byDrawCount);
    case ZR::TypeGame::VEGAS:
        return Send("GameEndedVegas", {{"complete", complete}, {"typeVegas", typeVegas}});
    case ZR::TypeGame::MULTIPLAYER:
        return Send("GameEndedMulti", {{"complete", complete}, {"isBot", isBot}});
    case ZR::TypeGame::TOURNMENT:
        return;
    }
}

// The count arrives as text and is sent as text.
void HandleAnalytics::UndoCount(const QString& count) {
    Send("UndoCount", {{"count", count}});
}

void HandleAnalytics::UseMagneticFunction(ZR::TypeGame typeGame, bool isKlondike1, const QString& gender) {
    Send("UseMagneticFunction",
         {{"type", DrawCount(isKlondike1)}, {"typeGame", ZR::ToString(typeGame)}, {"gender", gender}});
}

// Carries no draw count, in contrast to the event for the magnet above.
void HandleAnalytics::UseShuffleFunction(ZR::TypeGame typeGame, const QString& gender) {
    Send("UseShuffleFunction", {{"typeGame", ZR::ToString(typeGame)}, {"gender", gender}});
}

void HandleAnalytics::StartGameFromDeepLink() {
    Send("DeepLinkVerified");
}

void HandleAnalytics::SelectGender(const QString& gender) {
    Send("SelectGender", {{"gender", gender}});
}

void HandleAnalytics::SelectSkinOnStart(const QString& skin) {
    Send("SelectSkinOnStart", {{"skin", skin}});
}

void HandleAnalytics::ClickSaveChangeUserName() {
    Send("ClickSaveUserName");
}

// The result is sent under "total" and again under the kind of change. USERNAME_CHANGED at 1 makes
// the second key "coins", and any other value makes it "free", so the flag has to be read before a
// successful change updates it.
void HandleAnalytics::PopUpSaveChangeUserName(const QString& result) {
    Send("PopUpSaveUserName", {{"total", result}, {CUser::USERNAME_CHANGED == 1 ? "coins" : "free", result}});
}

// Reports the answer to the offer of coins, under the same openPopUpCoins key as the avatar and
// advert removal purchases.
void HandleAnalytics::PopUpSaveUsernameErrorCoins(const QString& result) {
    Send("ErrorCoinsSaveUsername", {{"openPopUpCoins", result}});
}

void HandleAnalytics::ClickOpenAvatarChoice() {
    Send("OpenAvatarChoice");
}

void HandleAnalytics::ClickBannerAvatarPremium() {
    Send("ClickBannerAvatarPremium");
}

void HandleAnalytics::ViewStatsOtherPlayer() {
    Send("ViewStatsOtherPlayer");
}

void HandleAnalytics::PressBtChallengeAgain() {
    Send("PressBtChallengeAgain");
}

void HandleAnalytics::ResultShare(const QString& result, const QString& targetApp) {
    Send("ResultShared", {{"result", result}, {"targetApp", targetApp}});
}

void HandleAnalytics::ClickDownloadGames(const QString& game) {
    Send("DownloadGames", {{"game", game}});
}

void HandleAnalytics::AnalyticsVarenzo(const QString& result) {
    SendResult("AnalyticsVarenzo", result);
}

// The three avatar purchase events belong together: BuyAvatar for the press, SuccessBuyAvatar with
// the avatar's name, and No_CoinsBuyAvatar with the answer to the offer of coins.
void HandleAnalytics::PressPurchaseAvatar() {
    Send("BuyAvatar");
}

void HandleAnalytics::SuccessPurchaseAvatar(const QString& nameAvatar) {
    Send("SuccessBuyAvatar", {{"avatar", nameAvatar}});
}

void HandleAnalytics::OpenPopUpCoinsFailPurchaseAvatar(const QString& result) {
    Send("No_CoinsBuyAvatar", {{"openPopUpCoins", result}});
}

void HandleAnalytics::PressPurchaseRemoveAdsCoins() {
    Send("BuyRemoveAdsCoins");
}

// The event name does not follow the method name here. The services see only the text, so renaming
// the method is harmless, while changing the text starts a separate event.
void HandleAnalytics::SuccessPurchaseSubscriptionCoins() {
    Send("SuccessBuyRemoveAdsCoins");
}

void HandleAnalytics::OpenPopUpCoinsFailPurchaseSubCoinsRemoveAds(const QString& result) {
    Send("No_CoinsBuyRemoveAds", {{"openPopUpCoins", result}});
}

void HandleAnalytics::PressPurchaseRemoveAdsMoney(const QString& idProduct) {
    Send("BuyRemoveAdsMoney", {{"idProduct", idProduct}});
}

// The event name is looked up by purchase type, so "remove_ads_subs" reports as
// REMOVE_ADS_SUB_RESULT. The lookup is case-sensitive, and the keys mix lower and upper case. A
// new way to remove adverts needs its own entry.
void HandleAnalytics::ResultPurchaseRemoveAdsMoney(const QString& type, const QString& result) {
    static const QHash<QString, QString> names{{"remove_ads_subs", "REMOVE_ADS_SUB_RESULT"},
                                               {"remove_ads_temporary", "REMOVE_ADS_TEMP_RESULT"},
                                               {"remove_ads_permanent", "REMOVE_ADS_PERM_RESULT"},
                                               {"REMOVE_ADS_OFFER", "REMOVE_ADS_OFFER_RESULT"}};
    SendResult(names.value(type), result);
}

void HandleAnalytics::PressPurchaseCoinsPack(const QString& idProduct) {
    Send("BuyCoinsPack", {{"idProduct", idProduct}});
}

// The event name is built from the product id: a pack listed as "pack_a" would report as
// PACK_A_RESULT. Since ids are checked against kCoinPacks, a pack added there needs no change
// here. The reason tells whether the purchase was prompted by the magnet, the shuffle or neither.
void HandleAnalytics::ResultPurchaseCoinsPack(const QString& type, const QString& result, PrecState precState) {
    const bool isKnown = std::ranges::find(kCoinPacks, type, &CoinPack::productId) != kCoinPacks.end();
    Send(isKnown ? type.toUpper() + "_RESULT" : QString(), {{"result", result}, {"reason", ReasonFor(precState)}});
}

void HandleAnalytics::PressPurchaseDoubleCoinsPiggy() {
    Send("PressDoubleCoinsPiggy");
}

void HandleAnalytics::ResultPurchaseDoubleCoinsPiggy(const QString& result) {
    SendResult("BuyDoubleCoinsPiggy", result);
}

void HandleAnalytics::BreakPiggy(const QString& result) {
    SendResult("BreakPiggy", result);
}

void HandleAnalytics::ResultPiggyVideoReward(const QString& result) {
    SendResult("ResultPiggyVideoReward", result);
}

void HandleAnalytics::ResultDoubleCoinsVideoReward(const QString& result) {
    SendResult("ResultDoubleCoinsVideoReward", result);
}

// The draw count goes into the event name itself, so one- and three-card games report as two
// events, ending in _1 and _3.
void HandleAnalytics::PressDoubleCoinsOnEndGame(const QString& result) {
    SendResult("PressDoubleCoinsOnEndGame_" + DrawCount(CGlobals::IS_KLONDIKE_1), result);
}

void HandleAnalytics::PopUpLockDay(const QString& result) {
    SendResult("OpenPopUpLockDay", result);
}

void HandleAnalytics::ResultLockVideoReward(const QString& result) {
    SendResult("ResultLockVideoReward", result);
}

void HandleAnalytics::ResultMagneticVideoReward(const QString& result) {
    SendResult("ResultMagneticVideoReward", result);
}

void HandleAnalytics::ResultShuffleVideoReward(const QString& result) {
    SendResult("ResultShuffleVideoReward", result);
}

void HandleAnalytics::PressPopUpPurchaseMagnetCoins(const QString& result) {
    SendResult("PressPopUpPurchaseMagnetCoins", result);
}

void HandleAnalytics::PressPopUpPurchaseMagnet(const QString& result) {
    SendResult("PressPopUpPurchaseMagnet", result);
}

// The four shuffle pop-ups add the result per draw count, while those for the magnet above send
// the plain result only.
void HandleAnalytics::PressPopUpPurchaseShuffleCoins(const QString& result) {
    SendResultByDrawCount("PressPopUpPurchaseShuffleCoins", result);
}

void HandleAnalytics::PressPopUpPurchaseShuffle(const QString& result) {
    SendResultByDrawCount("PressPopUpPurchaseShuffle", result);
}

void HandleAnalytics::PressPopUpAutomaticShuffleCoins(const QString& result) {
    SendResultByDrawCount("PressPopUpAutomaticShuffleCoins", result);
}

void HandleAnalytics::PressPopUpAutomaticShuffle(const QString& result) {
    SendResultByDrawCount("PressPopUpAutomaticShuffle", result);
}

// A success has no parameters; the matching failure event carries a result.
void HandleAnalytics::SuccessPurchaseMagnetCoins() {
    Send("SuccessPurchaseMagnetCoins");
}

void HandleAnalytics::SuccessPurchaseShuffleCoins() {
    Send("SuccessPurchaseShuffleCoins");
}

// The spelling is the same in the method and in the event text, and reports that look for this
// event depend on the text.
void HandleAnalytics::FailPurchseMagnetCoins(const QString& result) {
    SendResult("FailPurchseMagnetCoins", result);
}

void HandleAnalytics::FailPurchseShuffleCoins(const QString& result) {
    SendResult("FailPurchseShuffleCoins", result);
}

// This and the methods below record with the engine's service only, so they do not depend on
// FIREBASE_READY, and the other service never sees them.
void HandleAnalytics::PressPopUpDisclaimer() {
    SendToEngine("PressPopUpDisclaimer");
}

void HandleAnalytics::PressPopUpMigration() {
    SendToEngine("PressPopUpMigration");
}

void HandleAnalytics::PressPopUpMigrationDenied() {
    SendToEngine("PressPopUpMigrationDenied");
}

void HandleAnalytics::PressSelectCardPopUpWelcome() {
    SendToEngine("PressSelectCardPopUpWelcome");
}

void HandleAnalytics::PressButtonPlay() {
    SendToEngine("PressButtonPlay");
}

void HandleAnalytics::PressBtSinglePlayer() {
    SendToEngine("PressBtSinglePlayer");
}

void HandleAnalytics::PressBtMultiPlayer() {
    SendToEngine("PressBtMultiPlayer");
}

void HandleAnalytics::PressBtChallengeDay() {
    SendToEngine("PressBtChallengeDay");
}

void HandleAnalytics::PressBtVegas() {
    SendToEngine("PressBtVegas");
}

void HandleAnalytics::PressBtPlayVegas() {
    SendToEngine("PressBtPlayVegas");
}

// Among these engine-only events, this one and CardsVegasPositioned carry a parameter; the rest
// are bare counts of presses.
void HandleAnalytics::PressPopUpNoCoinsVegas(const QString& result) {
    SendToEngine("PressPopUpNoCoinsVegas", {{"result", result}});
}

void HandleAnalytics::PressBtPlayChallengeDay() {
    SendToEngine("PressBtPlayChallengeDay");
}

// The number of cards is sent as a number, so it can be averaged or summed.
void HandleAnalytics::CardsVegasPositioned(int cards) {
    SendToEngine("CardsVegasPositioned", {{"cards", cards}});
}
