/*
 * Records the game's calls and answers them through rules looked up by call name. The methods that
 * spoil or answer calls only store a Rule; Post picks one when a call arrives, decides whether the
 * server is asked, and sends the outcome through a single relay. The real-time channel heeds only
 * the rule without a name. Storing a rule replaces the whole earlier one, so a delay and a rewrite
 * for the same name do not add up.
 */
#include "support/BackendTap.h"

#include "platform/Agenda.h"

#include <QJsonDocument>

namespace test {
namespace {

constexpr int kOk = 200;
constexpr int kUnauthorized = 401;

QByteArray ToText(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

void BackendTap::Slow(double seconds, const QString& name) {
    rules[name] = {.delay = seconds};
}

void BackendTap::Silent(const QString& name) {
    AnswerWith(name, std::nullopt);
}

void BackendTap::Gone(const QString& name) {
    AnswerWith(name, Reply{});
}

void BackendTap::LoseReply(const QString& name) {
    rules[name] = {.reply = [](const Reply&) { return std::nullopt; }};
}

void BackendTap::Rewrite(const QString& name, std::function<void(QJsonObject&)> edit) {
    // A script's reply holds its content in data.response, a sign-in's directly in data. The edit
    // gets whichever is there, and the result goes back to the same place. A reply without data
    // hands the edit an empty object.
    const auto rewrite = [edit = std::move(edit)](const Reply& reply) {
        QJsonObject body = QJsonDocument::fromJson(reply.body).object();
        const QJsonObject data = body["data"].toObject();
        const bool isScript = data.contains("response");
        QJsonObject response = isScript ? data["response"].toObject() : data;
        edit(response);
        body["data"] = isScript ? QJsonObject{{"response", response}} : response;
        return Reply{reply.status, ToText(body)};
    };
    rules[name] = {.reply = rewrite};
}

void BackendTap::Answer(const QString& name, const QJsonObject& scriptData) {
    AnswerAsScript(name, {{"scriptData", scriptData}});
}

void BackendTap::Refuse(const QString& name, const QString& code) {
    AnswerAsScript(name, {{"error", QJsonObject{{code, code}}}});
}

void BackendTap::AnswerRaw(const QString& name, int status, const QByteArray& body) {
    AnswerWith(name, Reply{status, body});
}

void BackendTap::AnswerAsScript(const QString& name, const QJsonObject& response) {
    // This is the shape that Rewrite and the record of answers look for: a "scriptData" given to
    // Answer ends up at data.response.scriptData.
    AnswerRaw(name, kOk, ToText({{"status", kOk}, {"data", QJsonObject{{"response", response}}}}));
}

void BackendTap::AnswerWith(const QString& name, const std::optional<Reply>& reply) {
    // The stored function ignores its argument, which lets Post feed it an empty Reply when the
    // server is not asked.
    rules[name] = {.reachesServer = false, .reply = [reply](const Reply&) { return reply; }};
    if (name.isEmpty())
        DropChannel();
}

void BackendTap::Restore(const QString& name) {
    if (name.isEmpty())
        rules.clear();
    rules.remove(name);
}

QList<QJsonObject> BackendTap::Sent(const QString& name) const {
    QList<QJsonObject> bodies;
    for (const auto& [sentName, body] : sent) {
        if (sentName == name)
            bodies.append(body);
    }
    return bodies;
}

QList<QJsonObject> BackendTap::Answered(const QString& name) const {
    QList<QJsonObject> responses;
    for (const auto& [request, response] : AnsweredCalls(name))
        responses.append(response);
    return responses;
}

QList<std::pair<QJsonObject, QJsonObject>> BackendTap::AnsweredCalls(const QString& name) const {
    QList<std::pair<QJsonObject, QJsonObject>> calls;
    for (const AnsweredCall& answer : answered) {
        if (answer.name == name)
            calls.append({answer.request, answer.response});
    }
    return calls;
}

QStringList BackendTap::SentNames() const {
    QStringList names;
    for (const auto& call : sent)
        names.append(call.first);
    return names;
}

void BackendTap::DropChannel() {
    // The pointer is cleared before the listener hears of the end, so a listener that opens a new
    // channel at once does not have it forgotten again.
    if (TappedLine* line = std::exchange(channel, nullptr)) {
        line->toServer.reset();
        line->listener.onClosed();
    }
}

void BackendTap::Push(const QJsonObject& content) {
    const QJsonObject data{{"message", QJsonObject{{"content", content}}}};
    PushFrame({{"service", "messaging"}, {"operation", "MESSAGE"}, {"data", data}});
}

void BackendTap::PushFrame(const QJsonObject& frame) {
    if (!channel)
        throw std::runtime_error("the game has no real-time channel to push on");
    channel->listener.onFrame(ToText(frame));
}

std::unique_ptr<BackendTap::Line> BackendTap::Post(const Call& call, OnReply onReply) {
    const QString name = QString(call.path).section(u'/', -1);
    const QJsonObject body = QJsonDocument::fromJson(call.body).object();
    sent.append({name, body});
    session = call.sessionToken;

    // A rule for this name wins outright over the nameless one; with neither, a default Rule
    // passes the reply on unchanged. The copy is kept with the call, so changing the rules later
    // does not affect a call under way.
    const Rule rule = rules.value(name, rules.value({}));
    auto line = std::make_unique<TappedLine>();
    const auto relay = [rule, onReply, owner = line.get()](const Reply& original) {
        const std::optional<Reply> reply = rule.reply(original);
        if (reply && rule.delay > 0)
            platform::Later(owner, std::bind_front(onReply, *reply), rule.delay);
        else if (reply)
            onReply(*reply);
    };
    // An answer made here without a delay reaches onReply before Post returns. The expired-session
    // refusal also goes through the rule, and spares "authenticate", so that the game can sign in
    // again. Calls without a token are never taken for expired ones.
    if (!rule.reachesServer)
        relay({});
    else if (!session.isEmpty() && session == expiredSession && name != u"authenticate")
        relay({kUnauthorized});
    else
        line->toServer = server->Post(call, [tap = QPointer(this), name, body, relay](const Reply& original) {
            // Recorded before the relay, so a rewritten or lost reply still shows what the server
            // said. The guard on tap covers a reply that comes after this object is gone.
            const QJsonObject data = QJsonDocument::fromJson(original.body).object()["data"].toObject();
            if (tap && data.contains("response"))
                tap->answered.append({name, body, data["response"].toObject()});
            relay(original);
        });
    return line;
}

std::unique_ptr<BackendTap::Line> BackendTap::OpenChannel(const QByteArray& greeting, ChannelListener listener) {
    auto line = std::make_unique<TappedLine>();
    line->listener = listener;
    // Gone yields a reply and closes the channel at once; Silent yields none, so the listener
    // hears nothing. In both cases no channel is remembered, and PushFrame throws.
    if (const Rule rule = rules.value({}); rule.reachesServer) {
        line->toServer = server->OpenChannel(greeting, listener);
        channel = line.get();
    } else if (rule.reply({})) {
        listener.onClosed();
    }
    return line;
}

} // namespace test
