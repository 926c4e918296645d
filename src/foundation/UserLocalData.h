// What the game keeps about the player on this device: the keys of the preferences, the first-run profile, and the
// offline copy of the avatar.
#pragma once

#include <QStringList>

class UserLocalData {
public:
    static constexpr const char* KEY_IS_LOGGED_FB = "Is_LoggedFB";
    static constexpr const char* KEY_IS_LOGGED_APPLE = "Is_LoggedApple";
    static constexpr const char* KEY_FIRST_TIME = "firstTime";
    static constexpr const char* KEY_SOUNDS_ON = "sounds";
    static constexpr const char* KEY_LOCK_ROTATION = "lockRotation";
    static constexpr const char* KEY_ORIENTATION = "orientation";
    static constexpr const char* KEY_GENDER = "gender";
    static constexpr const char* KEY_COUNTRY = "country";
    static constexpr const char* KEY_NAME = "name";
    static constexpr const char* KEY_COINS = "coins";
    static constexpr const char* KEY_PIGGY_BANK = "piggyBank";
    static constexpr const char* KEY_KLONDIKE_1 = "isKlondike1";
    static constexpr const char* KEY_RIGHT_HAND = "rightHand";
    static constexpr const char* KEY_LANG = "lang";
    static constexpr const char* KEY_RANDOM = "random";
    static constexpr const char* KEY_USER_ID = "user";
    static constexpr const char* KEY_SPEED_ANIMATION = "speedAnim";
    static constexpr const char* KEY_SHOW_TIME = "showTime";
    static constexpr const char* KEY_SHOW_SCORE = "showScore";
    static constexpr const char* KEY_SHOW_MOSSA = "showMossa";
    static constexpr const char* KEY_STYLE_UI = "styleUI";
    static constexpr const char* KEY_HAS_NEW_GAME_COMPLETED_MULTI = "newGameCompletedMulti";
    static constexpr const char* KEY_NOTIF_MULTI = "notifMulti";
    static constexpr const char* KEY_HAS_NOTIFICATIONS_FRIENDS = "notificationsFriends";
    static constexpr const char* KEY_DATE_EXPIRE_MAGNETIC = "dateExpireMagnetic";
    static constexpr const char* KEY_NUMBER_SHUFFLE = "numberShuffle";
    static constexpr const char* KEY_SHUFFLE_FIRST_TIME = "shuffleFirstTime";
    static constexpr const char* KEY_MAGNETIC_FIRST_TIME = "magneticFirstTime";
    static constexpr const char* KEY_PENDING_MIGRATION = "pendingMigration";
    static constexpr const char* KEY_SESSION_FROM_INSTALLATION = "sessionFromInstallation";
    static constexpr const char* KEY_DISCLAIMER_SHOWED = "DisclaimerShowed";
    static constexpr const char* KEY_MIGRATION_SHOWED = "MigrationShowed";
    static constexpr const char* KEY_PUSH_TOKEN = "FIREBASE_TOKEN";

    /// Writes the first-run values. It runs at every start until a login succeeds, so it keeps what is already there.
    static void CreateLocalProfile();
    static void SaveLoginState();

    static void SaveName(const QString& value) { Save(KEY_NAME, value); }
    static void SaveCoins(const QString& value) { Save(KEY_COINS, value); }
    static void SavePiggyBank(const QString& value) { Save(KEY_PIGGY_BANK, value); }
    static void SaveGender(const QString& value) { Save(KEY_GENDER, value); }
    static void SaveCountry(const QString& value) { Save(KEY_COUNTRY, value); }
    static void SaveDateExpireMagnetic(const QString& value) { Save(KEY_DATE_EXPIRE_MAGNETIC, value); }
    static void SaveNumberShuffle(const QString& value) { Save(KEY_NUMBER_SHUFFLE, value); }
    static void SaveNotifFriends(const QString& value) { Save(KEY_HAS_NOTIFICATIONS_FRIENDS, value); }
    static void SaveLang(const QString& value) { Save(KEY_LANG, value); }
    static void SaveNewGameCompleteMulti(const QString& value) { Save(KEY_HAS_NEW_GAME_COMPLETED_MULTI, value); }
    static void SaveNotifMulti(const QString& value) { Save(KEY_NOTIF_MULTI, value); }
    static void SaveMagneticFirstTime(const QString& value) { Save(KEY_MAGNETIC_FIRST_TIME, value); }
    static void SaveShuffleFirstTime(const QString& value) { Save(KEY_SHUFFLE_FIRST_TIME, value); }

    // Booleans are stored as the texts "true" and "false"; anything else reads as the fallback.
    static bool GetBool(const QString& key, bool fallback);
    static void SaveBool(const QString& key, bool value) { Save(key, value ? "true" : "false"); }

    /// Writes the player's avatar to the file that an offline start shows.
    static void SaveAvatarImage();
    /// The avatar name that stands for that file.
    static QString OfflineAvatarName();

    /// The text of each key, in order; "" for an absent one.
    static QStringList GetMultiplyFields(const QStringList& keys);

private:
    static void Save(const QString& key, const QString& value);
};
