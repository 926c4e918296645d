// Stands between the game and its server, so that a test can watch the calls, spoil them, or answer in the server's
// place.
//
// A call is named by the last step of its path: an event key ("SCORE"), a request type ("AccountDetailsRequest"), or
// "authenticate", "attach" or "detach". A rule replaces the earlier one of that name, and holds until Restore.
#pragma once

#include "platform/backend/Transport.h"

#include <QJsonObject>
#include <QMap>
#include <QPointer>

#include <optional>

namespace test {

class BackendTap : public QObject, public platform::Transport {
public:
    explicit BackendTap(std::unique_ptr<Transport> server) : server(std::move(server)) {}

    // Without a name these three apply to every call, and Silent and Gone to the real-time channel too.
    /// The server acts at once, but its reply takes that many seconds.
    void Slow(double seconds, const QString& name = {});
    /// The call vanishes, so the client times out after 15 seconds.
    void Silent(const QString& name = {});
    /// The call fails at once.
    void Gone(const QString& name = {});

    /// The server acts, but its reply is lost.
    void LoseReply(const QString& name);
    /// Lets `edit` change what the server's script returned (a sign-in's "data"); "scriptData" lies inside it.
    void Rewrite(const QString& name, std::function<void(QJsonObject& response)> edit);
    // These three answer without asking the server.
    void Answer(const QString& name, const QJsonObject& scriptData);
    void Refuse(const QString& name, const QString& code = "NOT_ALLOWED");
    void AnswerRaw(const QString& name, int status, const QByteArray& body = {});

    /// Removes the rule of that name; without a name, every rule.
    void Restore(const QString& name = {});

    /// The bodies that the game has sent, oldest first, whether or not they got through.
    QList<QJsonObject> Sent(const QString& name) const;
    QStringList SentNames() const;
    void ForgetSent() { sent.clear(); }
    /// What the server's scripts answered to calls of that name ("response"), oldest first, before any rule.
    QList<QJsonObject> Answered(const QString& name) const;
    /// The same, each beside the body of the call that it answers.
    QList<std::pair<QJsonObject, QJsonObject>> AnsweredCalls(const QString& name) const;

    /// From now on the server does not know the game's present session.
    void ExpireSession() { expiredSession = session; }
    void DropChannel();
    /// Pushes a message with that content, as the server would: `Push({{"@class", ".ChallengeWonMessage"}})`.
    void Push(const QJsonObject& content);
    void PushFrame(const QJsonObject& frame);

    /// For Player: the way to the server that no rule touches, and the session that the game last used.
    Transport& Server() const { return *server; }
    const QByteArray& Session() const { return session; }

    std::unique_ptr<Line> Post(const Call& call, OnReply onReply) override;
    std::unique_ptr<Line> OpenChannel(const QByteArray& greeting, ChannelListener listener) override;

private:
    struct Rule {
        bool reachesServer = true;
        double delay = 0;
        /// Makes the game's reply from the server's; none means silence.
        std::function<std::optional<Reply>(const Reply&)> reply = std::identity();
    };

    struct TappedLine : QObject, Line {
        std::unique_ptr<Line> toServer;
        ChannelListener listener;
    };

    void AnswerWith(const QString& name, const std::optional<Reply>& reply);
    void AnswerAsScript(const QString& name, const QJsonObject& response);

    std::unique_ptr<Transport> server;
    QMap<QString, Rule> rules;
    QList<std::pair<QString, QJsonObject>> sent;
    struct AnsweredCall {
        QString name;
        QJsonObject request;
        QJsonObject response;
    };
    QList<AnsweredCall> answered;
    QPointer<TappedLine> channel;
    QByteArray session;
    QByteArray expiredSession;
};

} // namespace test
