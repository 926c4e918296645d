/*
 * Builds the request bodies for the device, Facebook and Apple sign-ins. Each starts with its own
 * @class and identity members and then passes through WithDevice, which appends the device fields
 * and a nested scriptData object. The builders raise on a repeated name, so the members set
 * earlier must not use any name that WithDevice adds.
 */
#include "backend/login/AuthenticationData.h"

#include "backend/login/HandleLogin.h"
#include "backend/services/DeepLinkManager.h"
#include "foundation/Lang.h"
#include "platform/Services.h"

using BackendComponents::Dictionary;

namespace AuthenticationData {
namespace {

const platform::Device& Device() {
    return platform::Services::Current().device;
}

const QString& InstallationId() {
    return platform::Services::Current().installationId.Value();
}

// `system` goes only into scriptData; the top-level operatingSystem is the device's own in lower
// case. ForDevice passes a constant such as ANDROID here, the providers the same lower-case text
// as above.
BackendRequestData WithDevice(BackendRequestData data, const QString& language, const QString& system) {
    const std::optional<QString>& link = DeepLinkManager::deeplinkURL;
    // Without a link the key is still written, with an invalid variant, which counts as null.
    const Dictionary scriptData{{"deepLink", link ? *link : QVariant()},
                                {"deviceID", InstallationId()},
                                {"deviceModel", Device().model},
                                {"deviceName", Device().name},
                                {"deviceType", Device().type},
                                {"lang", language},
                                {"operatingSystem", system},
                                {"platf", HandleLogin::PlatformValue()}};
    return data.AddString("deviceId", InstallationId())
        .AddString("deviceOS", HandleLogin::DeviceOS())
        .AddString("deviceType", Device().type)
        .AddString("operatingSystem", Device().operatingSystem.toLower())
        .Add("scriptData", scriptData);
}

/// A provider's sign-in always names this language, whatever the player's is.
BackendRequestData WithProviderDevice(const BackendRequestData& data) {
    return WithDevice(data, "IT", Device().operatingSystem.toLower());
}

} // namespace

// HandleLogin::DeviceAuthentication calls this only once the installation id is known, since
// WithDevice reads it at once.
BackendRequestData ForDevice() {
    return WithDevice(BackendRequestData().AddString("@class", ".DeviceAuthenticationRequest"), Lang::LanguagePrefix,
                      HandleLogin::DeviceOS());
}

BackendRequestData ForFacebook(const QString& socialId, const std::optional<SocialProfile>& profile) {
    BackendRequestData data;
    data.AddString("@class", ".FacebookConnectRequest");
    if (profile) {
        // A missing key becomes NA, so a profile with only the first name Ann gives "Ann NA".
        // Without a profile the members are left out altogether.
        const auto entry = [&](const QString& key) { return profile->value(key, "NA"); };
        data.AddString("name", entry("first_name") + " " + entry("last_name"))
            .AddString("token_for_business", entry("token_for_business"))
            .AddString("email", entry("email"));
    }
    return WithProviderDevice(data.AddString("fb_id", socialId));
}

// Reads the keys that HandleAppleSignIn::LoginSuccess stores. A missing or null one is sent as
// empty text. The token is the argument, not the profile's own.
BackendRequestData ForApple(const AppleProfile& profile, const QString& accessToken) {
    return WithProviderDevice(BackendRequestData()
                                  .AddString("@class", ".AppleConnectRequest")
                                  .AddString("token", accessToken)
                                  .AddString("email", profile.Value("email").toString())
                                  .AddString("name", profile.Value("name").toString())
                                  .AddString("apple_id", profile.Value("id").toString()));
}

} // namespace AuthenticationData
