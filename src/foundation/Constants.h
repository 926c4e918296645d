// Values that hold for the whole process: the version, the screen's shape, the keys of the server's events, and the
// coin economy.
#pragma once

#include <QString>

// There is no per-object state: the constexpr members are fixed at compile time, while the static
// inline ones are writable and exist once for the whole program, so a change made in one place is
// seen everywhere.
struct Constants {
    static constexpr const char* VERSION_ANDROID = "1.3.0";
    // Starts as the Android version but is writable, unlike the constant it is taken from.
    static inline QString VERSION = VERSION_ANDROID;
    // Not derived from VERSION here; it reads 0 until it is assigned.
    static inline int VERSION_INT = 0;

    static constexpr const char* NAME_DB = "RendelloDB";

    // Scenes are named by text, so a misspelt literal would compile; using these constants lets
    // the compiler catch the slip.
    static constexpr const char* DISCLAIMER_SCENE = "disclaimer";
    static constexpr const char* INTRO_SCENE = "intro";
    static constexpr const char* MAIN_MENU_SCENE = "mainMenu";
    static constexpr const char* TABLE_SCENE = "table";

    // Both ratios are 0 until they are set, so code that divides by one must run later. A 1080 by
    // 1920 screen gives 0.5625 here.
    static inline float RATIO_SCREEN_PORTRAIT = 0;  ///< Short side over long side.
    // The inverse of the portrait ratio: the same 1080 by 1920 screen gives about 1.78.
    static inline float RATIO_SCREEN_LANDSCAPE = 0; ///< Long side over short side.

    /// The analytics and messaging service has reported that it can be used.
    static inline bool FIREBASE_READY = false;

    /// The longest a request should wait for its reply, in milliseconds.
    static constexpr int TIMEOUT_REQUEST = 10000;

    // The three welcome gifts, which the server names at sign-in.
    static inline int COINS_WELCOME_1 = 0;
    static inline int COINS_WELCOME_2 = 0;
    static inline int COINS_WELCOME_3 = 0;

    // The coin economy, as decimal text. The server's coin configuration replaces these after the login.
    static inline QString COINS_MONTH_COMPLETE = "1000";
    // A default stays in force for any entry that the configuration leaves out, since
    // ApplyCoinConfiguration writes each field on its own. Keep the defaults whole decimal
    // numbers: when an entry lacks its number, the default is read with toInt, which turns other
    // text into 0.
    static inline QString COINS_DAY_COMPLETE_1 = "10";
    static inline QString COINS_DAY_COMPLETE_2 = "20";
    static inline QString COINS_DAY_COMPLETE_3 = "30";
    static inline QString COINS_DAY_COMPLETE_4 = "40";
    static inline QString COINS_GAIN_VEGAS_1 = "8";
    static inline QString COINS_GAIN_VEGAS_2 = "18";
    static inline QString COINS_GAIN_VEGAS_3 = "40";
    static inline QString COINS_PRICE_VEGAS_1 = "185";
    static inline QString COINS_PRICE_VEGAS_2 = "378";
    static inline QString COINS_PRICE_VEGAS_3 = "758";
    static inline QString COINS_SINGLE_1 = "20";
    static inline QString COINS_SINGLE_3 = "40";
    static inline QString COINS_MULTIPLAYER = "15";
    // Set by the entry "COINS_CHANGE_DISPLAYNAME", whose name differs from the field's.
    static inline QString PRICE_CHANGE_USERNAME = "10499";
    // Set by the entry "SHUFFLE", from its "value". The price is a separate field,
    // PRICE_COINS_SHUFFLE, so the server can change one without the other.
    static inline QString SHUFFLE_PURCHASE_VALUE = "1";
    // Set by the entry "MAGNET", also from its "value"; its price is PRICE_COINS_MAGNET.
    static inline QString MAGNETIC_DAY_PURCHASE = "3";
    // Set by the entry "COINS_INVITE_REWARD".
    static inline QString COINS_REWARD_SHARE = "200";
    static inline QString PRICE_COINS_SHUFFLE = "50";
    static inline QString PRICE_COINS_MAGNET = "50";
    static inline QString COINS_THRESHOLD_PIGGY = "100";
    // The configuration passes it through an int, so it can only be replaced by a whole number.
    static inline QString COINS_MULTIPLIER = "2";

    // Products.
    static constexpr const char* SHORTCODE_COINS_SMALL = "COINS_SMALL";
    static constexpr const char* SHORTCODE_COINS_MEDIUM = "COINS_MEDIUM";
    static constexpr const char* SHORTCODE_COINS_BIG = "COINS_BIG";
    static constexpr const char* SHORTCODE_COINS_HUGE = "COINS_HUGE";
    static constexpr const char* SHORTCODE_COINS_MISTERY = "COINS_MISTERY";
    static constexpr const char* SHORTCODE_REMOVE_ADS = "REMOVE_ADS";

    // Server events.
    static constexpr const char* SHORTCODE_SEND_SEQUENCE_TO_CLIENT = "SEND_SEQUENCE_TO_CLIENT";
    static constexpr const char* SHORTCODE_SEND_SEQUENCE_DAY_TO_CLIENT = "SEND_SEQUENCE_DAY_TO_CLIENT";
    static constexpr const char* SHORTCODE_CONNECT_CHALLENGE_DAYS = "CONNECT_CHALLENGE_DAYS";
    static constexpr const char* SHORTCODE_CHECK_COINS_VEGAS = "CHECK_COINS_VEGAS";
    static constexpr const char* SHORTCODE_RESET_TIMER_DAY_CHALLENGE = "RESET_TIMER_DAY_CHALLENGE";
    static constexpr const char* SHORTCODE_TRANSFER_COINS_FROM_PIGGY = "TRANSFER_COINS_FROM_PIGGY";
    static constexpr const char* SHORTCODE_READ_MESSAGE = "READ_MESSAGE";
    static constexpr const char* SHORTCODE_SEND_MAIL = "SEND_MAIL";
    static constexpr const char* SHORTCODE_GET_STATS = "GET_STATS";
    static constexpr const char* SHORTCODE_COLLECT_CHALL_COINS = "COLLECT_CHALL_COINS";
    static constexpr const char* SHORTCODE_USE_POWERUP = "USE_POWERUP";
    // From here on some constants differ from their text, as with the prefix EVENT that
    // "CHECK_NEW_VERSION" lacks. Search for both forms when tracing an event.
    static constexpr const char* SHORTCODE_EVENT_CHECK_NEW_VERSION = "CHECK_NEW_VERSION";
    static constexpr const char* SHORTCODE_EVENT_SCORE = "SCORE";
    // The text is "GET_LIST_COINS", not the constant's own wording.
    static constexpr const char* SHORTCODE_EVENT_GET_CONFIG_COINS = "GET_LIST_COINS";
    static constexpr const char* SHORTCODE_EVENT_REWARD_MONTH_COMPLETE = "REWARD_COMPLETE_MONTH";
    static constexpr const char* SHORTCODE_CREATE_CHALLENGE_EVENT = "CREATE_CHALLENGE_EVENT_1VS1";
    static constexpr const char* SHORTCODE_EVENT_SCORE_CHALLENGE = "CHALLENGE_SCORE";
    static constexpr const char* SHORTCODE_EVENT_GET_ALL_LDRBRD = "GET_ALL_LDRBRD";
    static constexpr const char* SHORTOCDE_AD_PROMPT = "AD_PROMPT";
    static constexpr const char* SHORTCODE_MULTI_RANDOM = "RANDOM_1VS1";

    // Entries of the coin configuration, spelt as the server spells them.
    static constexpr const char* SHORTCODE_COINS_MONTH_COMPLETE = "COINS_MONTH_COMPLETE";
    // ApplyEntry compares these whole and with case. A code that matches no entry raises no error;
    // its field simply keeps the default.
    static constexpr const char* SHORTCODE_COINS_DAY_COMPLETE_1 = "COINS_DAY_COMPLETE_1";
    static constexpr const char* SHORTCODE_COINS_DAY_COMPLETE_2 = "COINS_DAY_COMPLETE_2";
    static constexpr const char* SHORTCODE_COINS_DAY_COMPLETE_3 = "COINS_DAY_COMPLETE_3";
    static constexpr const char* SHORTCODE_COINS_DAY_COMPLETE_4 = "COINS_DAY_COMPLETE_4";
    static constexpr const char* SHORTCODE_COINS_GAIN_VEGAS_1 = "COINS_GAIN_VEGAS_1";
    static constexpr const char* SHORTCODE_COINS_GAIN_VEGAS_2 = "COINS_GAIN_VEGAS_2";
    static constexpr const char* SHORTCODE_COINS_GAIN_VEGAS_3 = "COINS_GAIN_VEGAS_3";
    static constexpr const char* SHORTCODE_COINS_PRICE_VEGAS_1 = "COINS_PRICE_VEGAS_1";
    static constexpr const char* SHORTCODE_COINS_PRICE_VEGAS_2 = "COINS_PRICE_VEGAS_2";
    static constexpr const char* SHORTCODE_COINS_PRICE_VEGAS_3 = "COINS_PRICE_VEGAS_3";
    static constexpr const char* SHORTCODE_COINS_SINGLE_1 = "COINS_SINGLE_1";
    static constexpr const char* SHORTCODE_COINS_SINGLE_3 = "COINS_SINGLE_3";
    static constexpr const char* SHORTCODE_COINS_SHUFFLE = "COINS_SHUFFLE";
    static constexpr const char* SHORTCODE_COINS_MAGNET = "COINS_MAGNET";
    // Although it is a threshold, its number is read from "coins" like the prices.
    static constexpr const char* SHORTCODE_THRESHOLD_PIGGY = "THRESHOLD_PIGGY";
    // Despite the prefix its number is read from "value", not from "coins".
    static constexpr const char* SHORTCODE_COINS_MULTIPLIER = "COINS_MULTIPLIER";
    // The text differs in spelling from the constant and must stay so: with any other spelling the
    // server's entry would find no match and COINS_MULTIPLAYER would remain "15".
    static constexpr const char* SHORTCODE_COINS_MULTIPLAYER = "COINS_MUILTIPLAYER";
    // The amount that a purchase gives, as opposed to "COINS_MAGNET", which is its price. The
    // account's power-ups use the same word as a key, but CUser spells it out separately.
    static constexpr const char* SHORTCODE_MAGNETIC_VALUE = "MAGNET";
    // Likewise the amount, where "COINS_SHUFFLE" is the price.
    static constexpr const char* SHORTCODE_SHUFFLE_VALUE = "SHUFFLE";
    static constexpr const char* SHORTCODE_REWARD_SHARE = "COINS_INVITE_REWARD";
    // Sets PRICE_CHANGE_USERNAME; field, constant and text all differ, and the table in
    // CoinConfiguration.cpp joins them.
    static constexpr const char* SHORTCODE_COINS_CHANGE_USERNAME = "COINS_CHANGE_DISPLAYNAME";
};
