/*
 * Turns one element of the server's message list into fields and fetches the pictures it names.
 * Initialize runs the parse and turns a BackendError from any step into isCorrect being false.
 * Bundled pictures are set during the parse, while downloaded ones arrive later through StoreIn,
 * which fills the sprite and raises OnPictureLoaded.
 */
#include "foundation/records/DataMessage.h"

#include "backend/CswData.h"
#include "backend/login/HandleFacebook.h"
#include "engine/Download.h"
#include "foundation/Avatars.h"

#include <QUrl>

/// The fields that one winner's entry fills.
struct DataMessage::Winner {
    // References to the message's own members, so one parser can serve both winners and write
    // straight into their fields.
    QString& name;
    QString& avatar;
    QString& country;
    engine::Sprite& picture;
    engine::Sprite& flag;
};

namespace {

constexpr int kAvatarSide = 256;

/// False when absent. A value of another kind makes the message faulty.
bool ReadSwitch(const CswData& data, const QString& key) {
    // A present key must hold a boolean; without this check BooleanOr alone would decide what a
    // value of another kind means.
    if (data.ContainsKey(key) && !data.GetBoolean(key))
        throw BackendError(key + " is no boolean");
    return data.BooleanOr(key, false);
}

engine::Sprite LoadFlag(const QString& countryCode) {
    if (countryCode.isEmpty())
        engine::LogWarning("ERROR COUNTRY CODE");
    return Avatars::LoadFlag(countryCode);
}

} // namespace

void DataMessage::Initialize(const CswData& messageData) {
    try {
        ParseData(messageData);
        // Reached only when the whole parse went through, so a message that fails halfway may have
        // some fields filled but is not marked correct.
        isCorrect = true;
    } catch (const BackendError&) {
        engine::LogWarning("ERROR MESSAGE: " + id);
        isCorrect = false;
    }
    // The body picture is requested only for a correct message that names one.
    if (isCorrect && !bodyImageLink.isEmpty())
        engine::DownloadImage(QUrl(bodyImageLink), StoreIn(spriteBody));
}

void DataMessage::ParseData(const CswData& data) {
    // Read first, so that the warning in Initialize can name the message when a later field is
    // faulty.
    id = data.GetString("id");
    read = data.IntOr("read", 0);

    const CswData content = data.GetCswData("data");
    analyticsCode = content.GetString("analyticsCode");
    ctaCode = content.StringOr("type", INFO);
    // RATE_US is a popup and not an inbox entry, whatever the server's switches say. Both
    // conditions decide before ReadSwitch is called, so a malformed switch cannot make such a
    // message faulty.
    popup = ctaCode == RATE_US || ReadSwitch(content, "popup");
    inbox = ctaCode != RATE_US && ReadSwitch(content, "inbox");
    android = ReadSwitch(content, "android");
    ios = ReadSwitch(content, "ios");

    // The texts are optional as a group; without them the title, body, links and button text are
    // left as they were.
    if (content.ContainsKey("localData"))
        ParseTexts(content.GetCswData("localData"));
    ParseWinners(content.ObjectOrEmpty("supplData"));
}

void DataMessage::ParseTexts(const CswData& localData) {
    bodyImageLink = localData.GetString("image");
    externalLink = localData.GetString("externalLink");
    title = localData.GetString("title");
    body = localData.GetString("body");
    textButton = localData.GetString("buttText");
}

void DataMessage::ParseWinners(const CswData& supplData) {
    if (supplData.ContainsKey("country")) {
        idCountry = supplData.GetString("country");
        spriteCountry = LoadFlag(idCountry);
    }
    ParseWinner(supplData.GetCswData("1"), {displayName1, idAvatar1, idCountry1, spriteAvatar1, sprCountry_1});
    ParseWinner(supplData.GetCswData("3"), {displayName3, idAvatar3, idCountry3, spriteAvatar3, sprCountry_3});
}

void DataMessage::ParseWinner(const CswData& data, const Winner& winner) {
    // An entry without data leaves that winner's fields untouched.
    if (!data.HasData())
        return;
    winner.name = data.GetString("userName");
    winner.avatar = data.GetString("avatar");
    winner.country = data.GetString("customCountry");
    winner.flag = LoadFlag(winner.country);
    SetAvatarSprite(winner.avatar, winner.picture);
}

void DataMessage::SetAvatarSprite(const QString& avatarName, engine::Sprite& slot) {
    // A name that yields a social id is fetched over the network and fills the slot later; any
    // other name is loaded from the bundled avatars at once.
    if (const QString socialId = Avatars::SocialId(avatarName); !socialId.isEmpty())
        HandleFacebook::FetchPicture(socialId, kAvatarSide, StoreIn(slot));
    else
        slot = Avatars::LoadBundled(avatarName);
}

// The callback keeps a reference to the slot until the download ends, so pass a member of this
// message, not a local variable.
engine::Callback<const engine::Sprite&> DataMessage::StoreIn(engine::Sprite& slot) {
    const auto store = [this, &slot](const engine::Sprite& picture) {
        if (!picture)
            return;
        // Stored before the event is raised, so listeners already find the new picture in its
        // field.
        slot = picture;
        OnPictureLoaded();
    };
    return {this, store};
}
