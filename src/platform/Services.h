// Everything outside the game, in one place. The app makes one after the engine's runtime; the game asks for
// `platform::Services::Current()`.
#pragma once

#include "platform/Agenda.h"
#include "platform/Device.h"
#include "platform/InstallationId.h"
#include "platform/Links.h"
#include "platform/ProtectedStorage.h"
#include "platform/Push.h"
#include "platform/RemoteConfig.h"
#include "platform/Settings.h"
#include "platform/adverts/Adverts.h"
#include "platform/analytics/AnalyticsLog.h"
#include "platform/backend/BackendClient.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/signin/SocialNetwork.h"
#include "platform/store/Store.h"

namespace platform {

struct ServicesConfig {
    Settings settings;
    /// The rendello:// link that the game was started with.
    QString startLink;
    /// Whether the desktop's keyring and browser may be used. Only the real program says so.
    bool usesDesktop = false;
    /// Makes the embedded server's deals, names and bots repeatable.
    std::optional<quint32> serverSeed;
    /// Gives the interface text of a key, for the sheets.
    std::function<QString(const QString&)> translate = std::identity();
    /// Lets a test stand between the client and the server.
    std::function<std::unique_ptr<Transport>(std::unique_ptr<Transport>)> wrapTransport;
};

class Services : public engine::CurrentService<Services> {
public:
    /// Throws std::runtime_error, with one clear line, when the embedded server cannot start.
    explicit Services(const ServicesConfig& config);

    /// Whether the embedded server has just failed to write its database: then it is this computer that cannot save,
    /// and no connection is to blame.
    [[nodiscard]] bool CannotSaveHere() const { return settings.serverUrl.isEmpty() && backend.ServerCannotSave(); }

    // In the order of construction: later ones use earlier ones.
    const Settings settings;
    const std::function<QString(const QString&)> translate;
    const Device device = Device::Detect();
    Agenda agenda;
    ProtectedStorage storage;
    InstallationId installationId{storage};
    Links links;
    RemoteConfig remoteConfig{settings.remoteConfig};
    Push push;
    SocialNetwork social{storage};
    AppleSignIn apple{settings.appleSignIn, storage};
    const std::unique_ptr<Transport> transport;
    BackendClient backend{*transport};
    Store store{backend};
    Adverts adverts{settings.advertUnits};
    AnalyticsLog appAnalytics{"analytics-app.jsonl"};
    AnalyticsLog engineAnalytics{"analytics-engine.jsonl"};
};

} // namespace platform
