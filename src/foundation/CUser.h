// The signed-in player. Every account reply fills it and refreshes the copy that an offline start falls back on.
#pragma once

#include "backend/Fwd.h"
#include "engine/Event.h"
#include "engine/Sprite.h"

#include <QHash>
#include <QList>

struct CUser {
    /// Raised after each account reply, once the friends badge is up to date.
    static inline engine::Event<> OnCheckNotifFriends;

    /// The last account reply; null before the login and after signing out.
    static inline std::shared_ptr<CswAccountDetailsResponse> ACCOUNT_DETAILS;

    static inline QString DISPLAY_NAME;
    static inline QString USERID;
    static inline QString USER_ID_FB;
    static inline QString USER_GENDER = "NA";
    static inline QString COUNTRY;
    static inline QString RANDOM; ///< The number of the local profile, which names the offline avatar.
    static inline int COINS = 0;
    static inline int PIGGY_BANK = 0;
    static inline bool IS_KLONDIKE_1 = true; ///< The player's own choice of draw one.
    static inline bool IS_PLAYER_OLD = true;
    static inline QList<int> SKINS; ///< The skins to offer on a first start.

    static inline QString AVATAR_NAME = "placeholder";
    static inline engine::Sprite AVATAR;
    static inline engine::Sprite IMAGE_FB;

    static inline int FORCE_REMOVE_ADS = 0;
    static inline QString SHORTCODE_REMOVE_ADS_ACTIVE;
    static inline bool HAS_RATED_ANDROID = false;
    static inline bool HAS_RATED_IOS = false;
    static inline int USERNAME_CHANGED = 0;
    static inline int COUNTRY_CHANGED = 0;

    static inline bool HAS_AVATAR_GREVANE = false;
    static inline bool HAS_AVATAR_TUSKER = false;
    static inline bool HAS_AVATAR_SELVANE = false;
    static inline bool HAS_AVATAR_MIRELLE = false;
    static inline bool HAS_AVATAR_QUESSIN = false;
    static inline bool HAS_AVATAR_DRAVOSSI = false;
    static inline bool HAS_AVATAR_VORNAL = false;
    static inline bool HAS_AVATAR_FELIQA = false;
    static inline bool HAS_AVATAR_GRINWALD = false;
    static inline bool HAS_AVATAR_TILLVEX = false;
    static inline bool HAS_AVATAR_CORVATH = false;
    static inline bool HAS_AVATAR_AMAREL = false;

    static inline QString DATA_EXPIRE_MAGNETIC = "NA";
    static inline QString NUMBER_SHUFFLE = "0";
    /// A tester's account: every deal from the server is replaced by one fixed order.
    static inline bool CHEATING_COMBO = false;

    /// Whether the reply holds everything that an account must have.
    static bool IsCompleteAccount(const CswAccountDetailsResponse& response);
    /// Takes over an account reply. An incomplete one changes nothing and gives false.
    static bool ParseUserDataDetails(const CswAccountDetailsResponse& response);
    static void ParseAvatarPremium(const CswData& vGoods);
    static void CheckRemoveAds(const CswData& scriptData);

    /// Fills the player from the offline copy of the account.
    static void LoadOfflineCopy();

    static void UpdateDataUserFacebook(const QHash<QString, QString>& profile);
    static void ResetUserOnLogoutFacebook();

    static bool HasMagneticFunction();
    /// The flag of a premium avatar by its short code, such as "premium_Tusker"; null for any other code.
    static bool* PremiumAvatarFlag(const QString& shortCode);

    // Each changes the balance and its offline copy together.
    /// The account's balances as the server gives them, short of what its queue still owes the player.
    static void SetBalances(int serverCoins, int serverPiggy);
    static void SetCoins(int coins);
    static void SetPiggyBank(int coins);

    /// A player who has started the game more often than this counts as old, unless the remote configuration differs.
    static constexpr int kDefaultOldPlayerThreshold = 10;
};
