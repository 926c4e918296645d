#include "engine/Clock.h"
#include "platform/Services.h"
#include "support/Game.h"
#include "support/Player.h"
#include "support/ServerProcess.h"

#include <QJsonDocument>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using platform::BackendFailure;
using platform::Identity;
using testing::ElementsAre;

const Identity kDevice{Identity::Kind::Universal, "device", "secret"};
const Identity kSocial{Identity::Kind::Social, "social1", "token"};
constexpr auto kStats = "events/GET_STATS";

/// Collects the outcome of one call.
struct Outcome {
    auto OnSuccess() {
        return
            [this](const QString& json) { replies.append(QJsonDocument::fromJson(json.toUtf8())["data"].toObject()); };
    }
    auto OnFailure() {
        return [this](const BackendFailure& failure) { failures.append(failure); };
    }
    qsizetype Count() const { return replies.size() + failures.size(); }

    QList<QJsonObject> replies;
    QList<BackendFailure> failures;
};

/// Made for these tests alone, for the address 127.0.0.1.
constexpr char kTestCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIULmUjAxbanjsmheiTmvzlpz/YYvcwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTAyNTg0MVoYDzIxMjYxMjA1
MDI1ODQxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQKfnIXLYfhJvEJ1UqRv33QxJgXqIHxnBaWgSPaLnuTNak0ZzCWjpWt
rllFwiMRNvgzwcMKW4Eqa6BfW6dNAtu3o2QwYjAdBgNVHQ4EFgQUfRJe+PKjH0gr
O446qQ9VAZw0Iz4wHwYDVR0jBBgwFoAUfRJe+PKjH0grO446qQ9VAZw0Iz4wDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQCMXWaVQKg+cwwIGKzf7CoO9RGDNuruQCTnxcw3V1MU1QIhAOfEtz5NKTqT6jhE
g38YJs2BboIXAwIg20wJIesXnIMX
-----END CERTIFICATE-----)";
constexpr char kTestKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg8vKjHwcm/kTKSPs1
Uh+iXhze3FDzFXJN5hd0VjfGyCyhRANCAAQKfnIXLYfhJvEJ1UqRv33QxJgXqIHx
nBaWgSPaLnuTNak0ZzCWjpWtrllFwiMRNvgzwcMKW4Eqa6BfW6dNAtu3
-----END PRIVATE KEY-----)";

/// Ends TLS in front of a plain server, as a proxy in front of a real one does. It listens once the game has made its
/// application, on a port chosen before.
class TlsProxy {
public:
    explicit TlsProxy(quint16 target) : target(target) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof(address);
        if (bind(probe, reinterpret_cast<sockaddr*>(&address), size) != 0)
            ADD_FAILURE() << "no free port on the loopback";
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
        close(probe);
        port = ntohs(address.sin_port);
    }

    void Listen() {
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.addCaCertificate(QSslCertificate(kTestCertificate));
        QSslConfiguration::setDefaultConfiguration(trusted);

        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(kTestCertificate));
        tls.setPrivateKey(QSslKey(kTestKey, QSsl::Ec));
        listener.setSslConfiguration(tls);
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* outside = listener.nextPendingConnection())
                Pipe(outside, target);
        });
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, port));
    }

    QString Url() const { return QString("https://127.0.0.1:%1/").arg(port); }

private:
    static void Pipe(QTcpSocket* outside, quint16 target) {
        auto* inside = new QTcpSocket(outside);
        inside->connectToHost(QHostAddress::LocalHost, target);
        QObject::connect(outside, &QTcpSocket::readyRead, inside, [=] { inside->write(outside->readAll()); });
        QObject::connect(inside, &QTcpSocket::readyRead, outside, [=] { outside->write(inside->readAll()); });
        QObject::connect(inside, &QTcpSocket::disconnected, outside, &QTcpSocket::disconnectFromHost);
        QObject::connect(outside, &QTcpSocket::disconnected, outside, &QObject::deleteLater);
    }

    quint16 target;
    quint16 port;
    QSslServer listener;
};

class ClientTest : public testing::Test {
protected:
    void Start(const QString& serverUrl) {
        game.emplace(
            test::Setup{.arguments = serverUrl.isEmpty() ? QStringList() : QStringList{"--server", serverUrl}});
        game->SetFramePause(serverUrl.isEmpty() ? 0 : 2);
        client.emplace(game->Backend());
        client->Initialize();
        game->Step();
    }

    void Finish() {
        game->WaitUntil(
            "every reply", [&] { return client->IsIdle(); }, 60);
    }

    Outcome SignIn(const Identity& identity = kDevice, bool forceCreate = true) {
        Outcome outcome;
        client->Authenticate(identity, forceCreate, "{}", outcome.OnSuccess(), outcome.OnFailure());
        EXPECT_EQ(outcome.Count(), 0) << "answered inside the call";
        Finish();
        return outcome;
    }

    Outcome Run(const QString& script, const QString& body = "{}") {
        Outcome outcome;
        client->RunScript(script, body, outcome.OnSuccess(), outcome.OnFailure());
        Finish();
        EXPECT_EQ(outcome.Count(), 1);
        return outcome;
    }

    bool OpenChannel() {
        std::optional<bool> open;
        client->EnableRealTime([&](bool isOpen) { open = isOpen; });
        game->WaitUntil("the channel's outcome", [&] { return open.has_value(); });
        return *open;
    }

    std::optional<test::ServerProcess> server;
    std::optional<TlsProxy> proxy;
    std::optional<test::Game> game;
    std::optional<platform::BackendClient> client;
};

enum class Way { Embedded, Network, BehindTls };

class EitherTransport : public ClientTest, public testing::WithParamInterface<Way> {
    void SetUp() override {
        if (GetParam() == Way::Embedded)
            return Start({});
        server.emplace();
        Start(GetParam() == Way::Network ? server->Url() : proxy.emplace(server->Port()).Url());
        if (proxy)
            proxy->Listen();
    }
};

std::string NameOf(const testing::TestParamInfo<Way>& info) {
    constexpr const char* kNames[] = {"Embedded", "Network", "BehindTls"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(BackendClient, EitherTransport, testing::Values(Way::Embedded, Way::Network, Way::BehindTls),
                         NameOf);

TEST_P(EitherTransport, ScriptsNeedASessionWhichARefusedSignInKeeps) {
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_EQ(Run(kStats).failures.value(0).reasonCode, BackendFailure::kNoSession);

    EXPECT_TRUE(SignIn().replies.value(0)["newPlayer"].toBool());
    const BackendFailure refusal = SignIn({kDevice.kind, kDevice.id, "wrong"}).failures.value(0);
    EXPECT_EQ(std::pair(refusal.status, refusal.reasonCode), std::pair(403, 3));

    EXPECT_TRUE(Run(kStats).replies.value(0)["response"].toObject().contains("scriptData"));
    EXPECT_EQ(Run("events/NO_SUCH_SCRIPT").failures.value(0).status, 404);
    EXPECT_TRUE(client->IsAuthenticated());

    game->Backend().ExpireSession();
    Run(kStats);
    EXPECT_FALSE(client->IsAuthenticated());
}

TEST_P(EitherTransport, CallsGoOutOneAtATimeInOrder) {
    SignIn();
    game->Backend().ForgetSent();
    game->Backend().Slow(1, "ChangeUserDetailsRequest");
    client->RunScript("ootb/ChangeUserDetailsRequest", R"({"displayName":"Zoë"})", {}, {});
    Outcome account;
    client->RunScript("ootb/AccountDetailsRequest", R"({"scriptData":{}})", account.OnSuccess(), {});

    game->Wait(0.5);
    EXPECT_THAT(game->Backend().SentNames(), ElementsAre("ChangeUserDetailsRequest"));
    Finish();
    EXPECT_EQ(account.replies.value(0)["response"].toObject()["displayName"].toString(), "Zoë");
}

TEST_P(EitherTransport, AShutDownStillDeliversWhatWasSentAndLeavesNoSession) {
    SignIn();
    client->Attach(kSocial, {}, {});
    Outcome detach;
    Outcome overtaken;
    client->Detach(kSocial, detach.OnSuccess());
    client->Authenticate(kDevice, true, "{}", overtaken.OnSuccess(), overtaken.OnFailure());
    client->ShutDown();
    EXPECT_FALSE(client->IsInitialized());

    Finish();
    EXPECT_EQ(detach.replies.size(), 1);
    EXPECT_EQ(overtaken.failures.size(), 1);
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_FALSE(client->IsAuthenticated());
    EXPECT_EQ(SignIn(kSocial, false).failures.value(0).reasonCode, 2);
}

TEST_P(EitherTransport, CallsThatWaitAtTheEndOfTheProgramStillArrive) {
    SignIn();
    client->RunScript(kStats, "{}", {}, {});
    client->RunScript("ootb/ChangeUserDetailsRequest", R"({"displayName":"Last words"})", {}, {});
    client->Flush();
    EXPECT_EQ(test::Player::Self(*game).Call("AccountDetailsRequest")["displayName"].toString(), "Last words");
}

TEST_P(EitherTransport, TheChannelBelongsToOneSessionAndCarriesItsPushes) {
    EXPECT_FALSE(OpenChannel());
    const QString userId = SignIn().replies.value(0)["userId"].toString();
    QStringList pushes;
    client->RealTime().onMessaging = [&](const QString& json) { pushes.append(json); };
    ASSERT_TRUE(OpenChannel());
    ASSERT_TRUE(OpenChannel());

    test::Player(*game).Call("FRIEND_REQUEST", {{"friendId", userId}});
    game->WaitUntil("the push", [&] { return !pushes.isEmpty(); });
    game->Wait(0.5);
    EXPECT_EQ(pushes.filter("FRIEND_REQUEST").size(), 1);

    SignIn(kSocial);
    EXPECT_FALSE(client->RealTime().IsOpen());
}

TEST_F(ClientTest, AnUnansweredCallFailsAfterFifteenSecondsAndTheNextStillGoesOut) {
    Start({});
    SignIn();
    game->Backend().Slow(16, "GET_STATS");
    Outcome late;
    Outcome next;
    client->RunScript(kStats, "{}", late.OnSuccess(), late.OnFailure());
    client->RunScript("events/GET_LIST_COINS", "{}", next.OnSuccess(), next.OnFailure());

    game->Wait(14.9);
    EXPECT_EQ(late.Count() + next.Count(), 0);
    game->Wait(3);
    EXPECT_EQ(late.Count(), 1);
    EXPECT_EQ(late.failures.value(0).reasonCode, BackendFailure::kNoVerdict);
    EXPECT_EQ(next.replies.size(), 1);
}

TEST_F(ClientTest, AServerThatDiesFailsCallsQuicklyAndKnowsTheSessionWhenItIsBack) {
    Start(server.emplace().Url() + "/");
    SignIn();
    ASSERT_TRUE(OpenChannel());

    server->Stop(SIGKILL);
    game->WaitUntil("the channel to drop", [&] { return !client->RealTime().IsOpen(); });
    const double before = engine::Time();
    EXPECT_EQ(Run(kStats).failures.value(0).reasonCode, BackendFailure::kNoVerdict);
    EXPECT_FALSE(OpenChannel());
    EXPECT_LT(engine::Time() - before, 15) << "waited for the time-out";

    server->Start();
    EXPECT_EQ(Run(kStats).replies.size(), 1);
    EXPECT_TRUE(OpenChannel());
}

TEST_F(ClientTest, ACallWhoseConnectionClosesBeforeTheReplyIsNotSentAgain) {
    const quint16 port = server.emplace().Port();
    server->Stop(SIGTERM);
    Start(server->Url());

    // Answers the first call, so that the connection is kept, and hangs up on each later one.
    QTcpServer rude;
    ASSERT_TRUE(rude.listen(QHostAddress::LocalHost, port));
    int calls = 0;
    QObject::connect(&rude, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = rude.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&calls, socket] {
            if (!socket->readAll().endsWith("{}"))
                return;
            if (++calls == 1)
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
            else
                socket->close();
        });
    });

    EXPECT_EQ(Run(kStats).replies.size(), 1);
    EXPECT_EQ(Run(kStats).failures.size(), 1);
    EXPECT_EQ(Run(kStats).failures.size(), 1);
    EXPECT_EQ(calls, 3);
}

} // namespace
