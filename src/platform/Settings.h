// Every address, id and switch that differs between deployments. The defaults are harmless and hold no secret; a JSON
// file given with --settings replaces any of them (docs/settings.md).
#pragma once

#include <QJsonObject>
#include <QString>

namespace platform {

struct Settings {
    /// Throws std::runtime_error, with one clear line, for an unreadable file, an unknown name or a wrong value.
    static Settings Load(const QString& path);
    static Settings FromJson(const QJsonObject& json);

    /// The stand-alone server to play on. Empty means the embedded one.
    QString serverUrl;
    /// The embedded server's own settings.
    QJsonObject server;

    /// The sender of mails for which the player gives no address.
    QString supportMail = "support@example.org";

    // Pages that the game opens in the browser.
    QString siteUrl = "https://example.org/";
    QString termsUrl = "https://example.org/en/terms/";
    QString termsUrlItalian = "https://example.org/terms-it/";
    QString privacyUrl = "https://example.org/en/privacy/";
    QString privacyUrlItalian = "https://example.org/privacy-it/";
    QString photoPageUrl = "https://example.org/photos/";
    QString socialPageUrl = "https://example.org/social/";
    QString storePageUrl = "https://example.org/store/rendello/";
    QString tamberloPageUrl = "https://example.org/store/tamberlo/";
    QString vindraPageUrl = "https://example.org/store/vindra/";
    QString pelldorPageUrl = "https://example.org/store/pelldor/";
    QString varenzoShopUrl = "https://example.org/varenzo/";

    /// Where profile pictures come from. The stand-in answers the default address itself, without the network.
    QString graphEndpoint = kSimulatedGraphEndpoint;
    static constexpr auto kSimulatedGraphEndpoint = "https://graph.example.org/";
    /// The app's credential at that endpoint. Never logged.
    QString graphAccessToken;
    bool appleSignIn = false;

    QString remoteConfigEnvironment = "production";
    /// What the remote configuration reports, by key.
    QJsonObject remoteConfig;
    /// Advert unit ids, by unit name.
    QJsonObject advertUnits;

    /// The player whose statistics the developer trigger asks for.
    QString developerPlayerId;
};

} // namespace platform
