// The social network. This stand-in signs in through a local sheet, remembers the account for sixty days, and draws
// its own profile pictures. Every answer comes on a later frame.
#pragma once

#include "engine/Callback.h"
#include "engine/Sprite.h"
#include "platform/signin/SimulatedAccount.h"

#include <QDateTime>
#include <QUrl>

namespace platform {

class ProtectedStorage;

class SocialNetwork : public QObject {
public:
    struct AccessToken {
        QString text;
        QString userId;
        QDateTime expiry;
    };

    /// The answer to a login or a graph request.
    struct Result {
        QString raw{}; ///< JSON text.
        QString error{};
        bool cancelled = false;
    };
    using OnResult = engine::Callback<const Result&>;

    explicit SocialNetwork(ProtectedStorage& storage) : storage(storage) {}

    /// `onShown` hears false when the sheet covers the game, and true when it goes.
    void Initialize(const engine::Callback<>& onReady, engine::Callback<bool> onShown);
    [[nodiscard]] bool IsInitialized() const { return initialized; }
    /// Reports that the game is in use. The stand-in only counts.
    void ActivateApp() { ++activations; }
    [[nodiscard]] int Activations() const { return activations; }

    /// A login that starts while the sheet is up takes the sheet over.
    void LogIn(const QStringList& permissions, const OnResult& onResult);
    void LogOut();
    [[nodiscard]] bool IsLoggedIn() const { return CurrentToken().has_value(); }
    [[nodiscard]] std::optional<AccessToken> CurrentToken() const;

    /// Answers "me?fields=...", the only query there is.
    void Graph(const QString& query, const OnResult& onResult) const;
    /// As engine::DownloadImage. A picture at the simulated graph endpoint is drawn here instead.
    static void FetchPicture(const QUrl& address, const engine::Callback<const engine::Sprite&>& onPicture);

    // For tests.
    bool failLogins = false;
    bool failGraphRequests = false;

private:
    [[nodiscard]] std::optional<SimulatedAccount> Account() const;

    ProtectedStorage& storage;
    engine::Callback<bool> onGameShown;
    bool initialized = false;
    int activations = 0;
};

} // namespace platform
