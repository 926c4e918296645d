// The game's only door to the social network: logging in and out, the player's profile, and profile pictures.
#pragma once

#include "backend/login/Profiles.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Sprite.h"
#include "platform/signin/SocialNetwork.h"

class HandleFacebook : public engine::Object {
public:
    /// Sets the picture of an image, as ui::Image::SpriteSetter does. It may be empty.
    using SpriteSetter = engine::Callback<const engine::Sprite&>;

    static inline engine::Ref<HandleFacebook> instance;

    /// The login and the profile fetch succeeded: (profile, access token).
    static inline engine::Event<const SocialProfile&, const QString&> OnSuccessAuthFacebookLogin;
    static inline engine::Event<> OnFailAuthFacebookLogin;
    static inline engine::Event<> OnCanceledAuthFacebookLogin;
    /// A download ended: (the picture, or none after a failure; whether it is the player's own).
    static inline engine::Event<const engine::Sprite&, bool> OnLoadPictureCallback;

    /// From the last successful fetch. A logout keeps it.
    static inline SocialProfile profile;
    /// The read permissions that a login asks for.
    static inline const QStringList perms{"public_profile", "email"};

    /// Ends in exactly one of the three login events, or, before the kit is ready, asks nothing and raises none.
    void DoLoginFB();
    /// `DoLoginFB` can ask the player.
    static bool IsReady();
    static void LogOutFB();
    static bool isFBLoggedIn();
    /// Whether the token ran out before today began.
    static bool IsExpireAccessToken();
    // Empty while logged out.
    static QString GetCurrentAccessToken();
    static QString GetCurrentAccessId();
    static SocialProfile DeserializeJSONProfile(const QString& text);

    /// Loads the player's own picture or that of `idFbFoe`. Does nothing when the player has no social id.
    void LoadImageFacebook(bool isUser, const QString& idFbFoe, const SpriteSetter& img);
    void FetchProfileImageForUserId(const QString& userId, bool isUser, const SpriteSetter& img);
    /// Raises OnLoadPictureCallback on a later frame. `img` gets the placeholder when the download fails.
    void fetchImageAtUrl(const QString& url, bool isUser, const SpriteSetter& img);
    /// The bare download, without placeholder or event: `onPicture` gets none after a failure.
    static void FetchPicture(const QString& userId, int side, const SpriteSetter& onPicture);

private:
    void Awake() override;
    void ActivateApp();
    void AuthCallback(const platform::SocialNetwork::Result& result);
    void ProfileCompletionHandler(const platform::SocialNetwork::Result& result);
};
