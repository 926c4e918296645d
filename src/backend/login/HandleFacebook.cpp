/*
 * Wraps the social network's kit behind one engine object and static events. A login runs from
 * DoLoginFB through AuthCallback to a profile request, and ProfileCompletionHandler stores the
 * profile before it raises the success event. Pictures take a separate path: an id becomes an
 * address, and fetchImageAtUrl adds the placeholder and the event to the bare download.
 */
#include "backend/login/HandleFacebook.h"

#include "backend/data/BackendJson.h"
#include "engine/Clock.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "foundation/CGlobals.h"
#include "foundation/CUser.h"
#include "foundation/Util.h"
#include "platform/Services.h"

namespace {

using platform::SocialNetwork;

constexpr int kOwnPictureSide = 256;
constexpr int kOtherPictureSide = 128;

SocialNetwork& Sdk() {
    return platform::Services::Current().social;
}

SocialNetwork::AccessToken Token() {
    return Sdk().CurrentToken().value_or(SocialNetwork::AccessToken{});
}

// Logs out before raising the event, so that no token without a profile is left behind when the
// handlers run.
void FailLogin() {
    HandleFacebook::LogOutFB();
    HandleFacebook::OnFailAuthFacebookLogin();
}

QString ToJson(const SocialProfile& profile) {
    BackendComponents::Dictionary members;
    for (const auto& [key, value] : profile.asKeyValueRange())
        members.Add(key, value);
    return BackendComponents::BackendJson::To(members);
}

/// The id may be another player's invention, and the address carries a credential. Encoding cannot hide a segment of
/// dots alone, which would climb the path, so such an id gets an empty address, whose download fails.
QString PictureAddress(const QString& userId, int side) {
    // True for ".." (two dots, size two) and for an empty id (zero and zero), but not for "a.b"
    // (one of three).
    if (userId.count(u'.') == userId.size())
        return {};
    const platform::Settings& settings = platform::Services::Current().settings;
    // All four texts go into a single arg call, which replaces in one pass. With chained calls the
    // %2 inside an encoded slash, %2F, would be taken for a place marker. %3 stands twice, so
    // width and height are equal.
    return QString("%1%2/picture?type=square&width=%3&height=%3&access_token=%4")
        .arg(settings.graphEndpoint, QString(QUrl::toPercentEncoding(userId)), QString::number(side),
             QString(QUrl::toPercentEncoding(settings.graphAccessToken)));
}

} // namespace

void HandleFacebook::Awake() {
    if (!engine::BecomeInstance(instance, this))
        return;
    ActivateApp();
    engine::Runtime::Current().OnFocusChanged.Add(this, [this](bool hasFocus) {
        if (hasFocus)
            ActivateApp();
    });
}

// Also serves as the callback of Initialize: the first call only starts the kit, and the
// activation follows when the kit reports back. Each regained focus comes here as well.
void HandleFacebook::ActivateApp() {
    if (Sdk().IsInitialized())
        return Sdk().ActivateApp();
    // Game time stands still under the sheet, so that no time-out runs while the player types.
    const auto onGameShown = [](bool shown) { engine::Clock::Current().SetTimeScale(shown ? 1 : 0); };
    Sdk().Initialize({this, &HandleFacebook::ActivateApp}, {this, onGameShown});
}

void HandleFacebook::DoLoginFB() {
    // Before the network's kit is ready nothing is asked and nothing is raised: the login's second attempt asks again.
    if (IsReady())
        Sdk().LogIn(perms, {this, &HandleFacebook::AuthCallback});
}

bool HandleFacebook::IsReady() {
    return Sdk().IsInitialized();
}

void HandleFacebook::AuthCallback(const SocialNetwork::Result& result) {
    // Asked first: cancelling the renewal of an expired token leaves the old one logged in.
    if (result.cancelled) {
        LogOutFB();
        OnCanceledAuthFacebookLogin();
    } else if (isFBLoggedIn() && !result.raw.contains(u"error")) {
        // Cleared before the request, so that a failed fetch does not leave the previous account's
        // profile in place.
        profile.clear();
        // These fields are the keys that AuthenticationData::ForFacebook and LoadImageFacebook
        // look up later.
        Sdk().Graph("me?fields=id,name,first_name,last_name,token_for_business,email",
                    {this, &HandleFacebook::ProfileCompletionHandler});
    } else {
        FailLogin();
    }
}

void HandleFacebook::ProfileCompletionHandler(const SocialNetwork::Result& result) {
    if (!result.error.isEmpty())
        return FailLogin();
    profile = DeserializeJSONProfile(result.raw);
    // Every copy is updated before the event, since a handler may read the shared data instead of
    // its arguments.
    CGlobals::FB_OBJ = ToJson(profile);
    CUser::UpdateDataUserFacebook(profile);
    OnSuccessAuthFacebookLogin(profile, GetCurrentAccessToken());
}

void HandleFacebook::LogOutFB() {
    Sdk().LogOut();
}

bool HandleFacebook::isFBLoggedIn() {
    return Sdk().IsLoggedIn();
}

// Compares with local midnight, not with the present moment: at 18:00 a token that ran out at
// 15:00 today still passes, while one that ended at 00:00 today counts as expired. Being logged
// out counts as expired too.
bool HandleFacebook::IsExpireAccessToken() {
    return !isFBLoggedIn() || Token().expiry <= engine::LocalNow().date().startOfDay();
}

QString HandleFacebook::GetCurrentAccessToken() {
    return Token().text;
}

QString HandleFacebook::GetCurrentAccessId() {
    return Token().userId;
}

SocialProfile HandleFacebook::DeserializeJSONProfile(const QString& text) {
    return Util::DeserializeJSONProfile(text);
}

void HandleFacebook::LoadImageFacebook(bool isUser, const QString& idFbFoe, const SpriteSetter& img) {
    // The player's id comes from the fetched profile, or from CUser while that has none. If it is
    // empty, `img` is never called; an empty `idFbFoe` goes on, gets an empty address and ends
    // with the placeholder.
    const QString userId = isUser ? profile.value("id", CUser::USER_ID_FB) : idFbFoe;
    if (!isUser || !userId.isEmpty())
        FetchProfileImageForUserId(userId, isUser, img);
}

void HandleFacebook::FetchProfileImageForUserId(const QString& userId, bool isUser, const SpriteSetter& img) {
    fetchImageAtUrl(PictureAddress(userId, isUser ? kOwnPictureSide : kOtherPictureSide), isUser, img);
}

void HandleFacebook::fetchImageAtUrl(const QString& url, bool isUser, const SpriteSetter& img) {
    // Captures by copy, because the download ends after this call has returned and references to
    // the parameters would dangle.
    const auto onPicture = [=](const engine::Sprite& picture) {
        img(picture ? picture : engine::LoadSprite("Avatar/placeholder"));
        // Passes on the raw result rather than the placeholder, so that listeners can tell a
        // failure.
        OnLoadPictureCallback(picture, isUser);
    };
    SocialNetwork::FetchPicture(url, {this, onPicture});
}

// Static, so the callback is not tied to this object as in fetchImageAtUrl; the caller's own goes
// straight to the download.
void HandleFacebook::FetchPicture(const QString& userId, int side, const SpriteSetter& onPicture) {
    SocialNetwork::FetchPicture(PictureAddress(userId, side), onPicture);
}
