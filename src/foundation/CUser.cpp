/*
 * Spreads an account reply over CUser's static fields and keeps a local copy of part of it, which
 * LoadOfflineCopy reads back. ParseUserDataDetails drives the work: it refuses an incomplete reply
 * before writing anything, stores the identity and the balances, then hands the script data to one
 * parser per topic. Balances pass through SetBalances, which weighs them against coin moves that
 * still wait in the backend's queue. One table of premium avatars serves parsing, logout and
 * lookup, so those three agree on the codes.
 */
#include "foundation/CUser.h"

#include "backend/CS.h"
#include "backend/CswData.h"
#include "backend/connection/BackendInstance.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "foundation/UserLocalData.h"
#include "foundation/Util.h"
#include "monetisation/adverts/HandleAds.h"
#include "platform/Services.h"
#include "social/friends/FriendsPlayerMenu.h"

namespace {

// Ties a virtual good's short code to the address of its flag in CUser, so loops can read or write
// ownership without naming each avatar.
struct PremiumAvatar {
    const char* shortCode;
    bool* isOwned;
};

// A new premium avatar needs a flag in CUser and a row here; the loops below then pick it up.
constexpr PremiumAvatar kPremiumAvatars[] = {
    {"premium_Grevane", &CUser::HAS_AVATAR_GREVANE},   {"premium_Tusker", &CUser::HAS_AVATAR_TUSKER},
    {"premium_Selvane", &CUser::HAS_AVATAR_SELVANE},   {"premium_Mirelle", &CUser::HAS_AVATAR_MIRELLE},
    {"premium_Quessin", &CUser::HAS_AVATAR_QUESSIN},   {"premium_Dravossi", &CUser::HAS_AVATAR_DRAVOSSI},
    {"premium_Vornal", &CUser::HAS_AVATAR_VORNAL},     {"premium_Feliqa", &CUser::HAS_AVATAR_FELIQA},
    {"premium_Grinwald", &CUser::HAS_AVATAR_GRINWALD}, {"premium_Tillvex", &CUser::HAS_AVATAR_TILLVEX},
    {"premium_Corvath", &CUser::HAS_AVATAR_CORVATH},   {"premium_Amarel", &CUser::HAS_AVATAR_AMAREL},
};

// Absent keys are handled in three ways: gender, country and avatar keep their present value,
// forceRemoveAds and cheatingCombo fall back to 0 and false, and the remaining flags follow the
// presence of their key.
void ParseProfile(const CswData& data) {
    if (data.ContainsKey("gender")) {
        CUser::USER_GENDER = data.GetString("gender");
        UserLocalData::SaveGender(CUser::USER_GENDER);
    }
    if (data.ContainsKey("country")) {
        CUser::COUNTRY = data.GetString("country");
        UserLocalData::SaveCountry(CUser::COUNTRY);
    }
    CUser::AVATAR_NAME = data.StringOr("avatar", CUser::AVATAR_NAME);
    CUser::FORCE_REMOVE_ADS = data.IntOr("forceRemoveAds", 0);
    // Presence alone counts here and in the next three lines; the value under the key is not read.
    CUser::HAS_RATED_ANDROID = data.ContainsKey("ratedAndroid");
    CUser::HAS_RATED_IOS = data.ContainsKey("ratedIos");
    CUser::USERNAME_CHANGED = data.ContainsKey("userNameChanged") ? 1 : 0;
    CUser::COUNTRY_CHANGED = data.ContainsKey("countryChanged") ? 1 : 0;
    CUser::CHEATING_COMBO = data.BooleanOr("cheatingCombo", false);
}

void ParseStartCount(const CswData& data) {
    HandleAds::sessionFromInstallation = data.IntOr("counterSession", 1);
    // The default of 1 is not stored, so a reply without the counter leaves the saved count alone.
    if (data.ContainsKey("counterSession"))
        engine::Prefs().SetInt(UserLocalData::KEY_SESSION_FROM_INSTALLATION, HandleAds::sessionFromInstallation);
    const int threshold =
        platform::Services::Current().remoteConfig.GetInt("THRESHOLD_OLD_PLAYER", CUser::kDefaultOldPlayerThreshold);
    // The comparison is strict: with a threshold of 10, the tenth session still counts as new and
    // the eleventh as old.
    CUser::IS_PLAYER_OLD = HandleAds::sessionFromInstallation > threshold;
}

void ParseSkins(const CswData& data) {
    // A BackendError from the list costs only the skins; uncaught, it would cut short the rest of
    // the account. A reply without a list keeps the present skins.
    try {
        CUser::SKINS = data.GetIntList("showSkins").value_or(CUser::SKINS);
    } catch (const BackendError& error) {
        engine::LogWarning(QString("Ignoring the account's skins: ") + error.what());
    }
}

// A missing entry is written as its default, "NA" or "0", to the field and the local copy alike,
// so an empty object clears both power-ups.
void ParsePowerUps(const CswData& powerUps) {
    CUser::DATA_EXPIRE_MAGNETIC = powerUps.StringOr("MAGNET", "NA");
    CUser::NUMBER_SHUFFLE = QString::number(powerUps.LongOr("SHUFFLE", 0));
    UserLocalData::SaveDateExpireMagnetic(CUser::DATA_EXPIRE_MAGNETIC);
    UserLocalData::SaveNumberShuffle(CUser::NUMBER_SHUFFLE);
}

void ParseFriendsBadge(const CswData& data) {
    FriendsPlayerMenu::HAS_NOTIFICATIONS = data.BooleanOr("hasNotif", false);
    UserLocalData::SaveNotifFriends(FriendsPlayerMenu::HAS_NOTIFICATIONS ? "True" : "False");
    // Raised after the flag is set, because listeners get no argument and must read it. The avatar
    // flags and the advert state are parsed later than this.
    CUser::OnCheckNotifFriends();
}

} // namespace

bool CUser::IsCompleteAccount(const CswAccountDetailsResponse& response) {
    if (response.Get().HasErrors())
        return false;
    const CswData top(response.Get().BaseData());
    // The default of -1 makes a missing currency fail the test, while a balance of 0 passes.
    return !top.GetString("userId").isEmpty() && top.IntOr("currency1", -1) >= 0 && top.IntOr("currency2", -1) >= 0 &&
           response.ScriptData().HasData() && response.VirtualGoods().HasData();
}

bool CUser::ParseUserDataDetails(const CswAccountDetailsResponse& response) {
    if (!IsCompleteAccount(response)) {
        engine::LogWarning("Ignoring an incomplete account reply");
        return false;
    }
    const AccountDetailsResponse& details = response.Get();
    DISPLAY_NAME = details.DisplayName();
    UserLocalData::SaveName(DISPLAY_NAME);
    USERID = details.UserId();
    engine::Prefs().SetString(UserLocalData::KEY_USER_ID, USERID);
    // Both currencies can be dereferenced because the completeness check has already refused a
    // reply without them.
    SetBalances(static_cast<int>(*details.Currency1()), static_cast<int>(*details.Currency2()));

    const CswData data = response.ScriptData();
    ParseProfile(data);
    ParseStartCount(data);
    ParseSkins(data);
    // Without a "powerUps" object the parser gets empty data and so resets both power-ups.
    ParsePowerUps(data.ObjectOrEmpty("powerUps"));
    ParseFriendsBadge(data);
    ParseAvatarPremium(response.VirtualGoods());
    CheckRemoveAds(data);
    return true;
}

// Writes every flag in the table, so an avatar that is absent from the goods loses its flag.
void CUser::ParseAvatarPremium(const CswData& vGoods) {
    for (const auto& [shortCode, isOwned] : kPremiumAvatars)
        *isOwned = vGoods.ContainsKey(shortCode);
}

// A missing "removeAds" object counts as not enabled, which turns the adverts on. The short code
// is written only while the removal is active and otherwise keeps its last value.
void CUser::CheckRemoveAds(const CswData& scriptData) {
    const CswData removeAds = scriptData.ObjectOrEmpty("removeAds");
    const bool isActive = removeAds.BooleanOr("enabled", false);
    HandleAds::SHOW_ADS_NO_PURCHASE = !isActive;
    if (isActive)
        SHORTCODE_REMOVE_ADS_ACTIVE = removeAds.GetString("shortCode");
}

void CUser::LoadOfflineCopy() {
    using Local = UserLocalData;
    // Keys and fields pair up by position: the third key, KEY_COUNTRY, fills the third field,
    // COUNTRY. Insert or move an entry in both lists alike.
    QStringList stored =
        Local::GetMultiplyFields({Local::KEY_USER_ID, Local::KEY_NAME, Local::KEY_COUNTRY, Local::KEY_GENDER,
                                  Local::KEY_RANDOM, Local::KEY_DATE_EXPIRE_MAGNETIC, Local::KEY_NUMBER_SHUFFLE});
    for (QString* field :
         {&USERID, &DISPLAY_NAME, &COUNTRY, &USER_GENDER, &RANDOM, &DATA_EXPIRE_MAGNETIC, &NUMBER_SHUFFLE})
        *field = stored.takeFirst();
    // Unreadable amounts read as 0.
    COINS = engine::Prefs().GetString(Local::KEY_COINS).toInt();
    PIGGY_BANK = engine::Prefs().GetString(Local::KEY_PIGGY_BANK).toInt();
}

// A profile without an "id" leaves the known one in place.
void CUser::UpdateDataUserFacebook(const QHash<QString, QString>& profile) {
    USER_ID_FB = profile.value("id", USER_ID_FB);
}

// Clears only these flags; the name, id and balances stay. The next complete account reply sets
// the flags anew.
void CUser::ResetUserOnLogoutFacebook() {
    USERNAME_CHANGED = 0;
    for (const PremiumAvatar& avatar : kPremiumAvatars)
        *avatar.isOwned = false;
}

// Nothing is cached: each call compares the expiry again, and a result of zero already counts as
// not having the power-up.
bool CUser::HasMagneticFunction() {
    return Util::CompareDateString(DATA_EXPIRE_MAGNETIC) < 0;
}

// Returns the flag's own address, so a caller can change the ownership through it and must check
// for null first. The codes are compared with case.
bool* CUser::PremiumAvatarFlag(const QString& shortCode) {
    for (const PremiumAvatar& avatar : kPremiumAvatars)
        if (shortCode == avatar.shortCode)
            return avatar.isOwned;
    return nullptr;
}

void CUser::SetBalances(int serverCoins, int serverPiggy) {
    // The server's figures miss what still waits in the queue, so they do not take from the player what they were
    // shown, in this run or when the game was last left, until it is answered; its answer asks for the account again.
    // A break of the piggy bank that waits has emptied it on the screen already.
    if (CS::BACKEND && CS::BACKEND->HoldsCoinMoves()) {
        const auto stored = [](const QString& key) { return engine::Prefs().GetString(key).toInt(); };
        // The highest figure wins: a server value of 100 with 150 on screen and 140 stored gives
        // 150.
        serverCoins = std::max({serverCoins, COINS, stored(UserLocalData::KEY_COINS)});
        const int storedPiggy = stored(UserLocalData::KEY_PIGGY_BANK);
        // With a break waiting the lower figure wins: 60 from the server and 0 stored gives 0.
        // Otherwise the highest does: 60, 75 on screen and 70 stored gives 75.
        serverPiggy = CS::BACKEND->HoldsPiggyBreak() ? std::min(serverPiggy, storedPiggy)
                                                     : std::max({serverPiggy, PIGGY_BANK, storedPiggy});
    }
    SetCoins(serverCoins);
    SetPiggyBank(serverPiggy);
}

// The copy is decimal text, the form that LoadOfflineCopy and SetBalances turn back with toInt.
void CUser::SetCoins(int coins) {
    COINS = coins;
    UserLocalData::SaveCoins(QString::number(coins));
}

void CUser::SetPiggyBank(int coins) {
    PIGGY_BANK = coins;
    UserLocalData::SavePiggyBank(QString::number(coins));
}
