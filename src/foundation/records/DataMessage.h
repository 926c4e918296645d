// One message from the server, for the inbox or as a popup. It is an object of its own because its pictures arrive
// after the parse.
#pragma once

#include "backend/Fwd.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Sprite.h"

class DataMessage : public engine::Object {
    Q_OBJECT
public:
    // Call-to-action codes.
    static constexpr const char* INFO = "INFO";
    static constexpr const char* RATE_US = "RATE_US";
    static constexpr const char* LINK_TO = "LINK_TO";
    static constexpr const char* THEMES_MENU = "THEMES_MENU";
    static constexpr const char* WEEK_WINNERS_TO_ALL = "WEEK_WINNERS_TO_ALL";
    static constexpr const char* MATCH_COMPLETE_MENU = "MATCH_COMPLETE_MENU";
    static constexpr const char* DAY_CHALLENGE_MENU = "DAY_CHALLENGE_MENU";
    static constexpr const char* TO_WEEK_WINNERS = "TO_WEEK_WINNERS";
    static constexpr const char* OPTIONS_MENU = "OPTIONS_MENU";
    static constexpr const char* OTHER_GAMES_MENU = "OTHER_GAMES_MENU";
    static constexpr const char* VEGAS_MENU = "VEGAS_MENU";
    static constexpr const char* MULTIPLAYER_MENU = "MULTIPLAYER_MENU";
    static constexpr const char* PROFILE_MENU = "PROFILE_MENU";
    static constexpr const char* STORE_MENU = "STORE_MENU";
    static constexpr const char* PRODUCTS_COINS = "PRODUCTS_COINS";
    static constexpr const char* PRODUCTS_AVATARS = "PRODUCTS_AVATARS";
    static constexpr const char* PRODUCTS_REMOVE_ADS = "PRODUCTS_REMOVE_ADS";
    static constexpr const char* STATS_MENU = "STATS_MENU";
    static constexpr const char* FRIENDS_MENU = "FRIENDS_MENU";

    /// Parses one element of the server's message list. A faulty one is logged and leaves `isCorrect` false.
    void Initialize(const CswData& messageData);

    /// Raised when a download has filled one of the sprites.
    engine::Event<> OnPictureLoaded;

    QString id;
    bool isCorrect = false;
    int read = 0; ///< 1 once it has been read.
    bool inbox = false;
    bool popup = false;
    bool android = false;
    bool ios = false;
    QString analyticsCode;
    QString ctaCode = INFO;

    QString title;
    QString body;
    QString textButton;
    QString externalLink;
    QString bodyImageLink;
    engine::Sprite spriteBody;

    // The week's winners in draw one and in draw three, and the country whose leaderboards they won.
    QString displayName1;
    QString displayName3;
    QString idAvatar1;
    QString idAvatar3;
    QString idCountry1;
    QString idCountry3;
    QString idCountry;
    engine::Sprite spriteAvatar1;
    engine::Sprite spriteAvatar3;
    engine::Sprite sprCountry_1;
    engine::Sprite sprCountry_3;
    engine::Sprite spriteCountry;

private:
    struct Winner;

    void ParseData(const CswData& data);
    void ParseTexts(const CswData& localData);
    void ParseWinners(const CswData& supplData);
    void ParseWinner(const CswData& data, const Winner& winner);
    void SetAvatarSprite(const QString& avatarName, engine::Sprite& slot);
    /// Where a download delivers its picture. A failed one leaves the slot empty.
    engine::Callback<const engine::Sprite&> StoreIn(engine::Sprite& slot);
};
