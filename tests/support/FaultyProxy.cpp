/*
 * Gives every connection the game opens a Link, which gathers bytes until a whole HTTP call is
 * there, asks the proxy's rules about it, and then cuts it, answers it or passes it on. The way of
 * a call is FromGame, OpenUpstream, PassToServer, FromServer, and back to FromGame for the next
 * one. A call to the real-time channel turns its Link into a plain pipe for good. The rules and
 * counts live in the proxy and are shared by all Links, without locks, since everything runs on
 * one event loop.
 */
#include "support/FaultyProxy.h"

#include "support/HeldPort.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace test {
namespace {

constexpr char kHeadEnd[] = "\r\n\r\n";
// The literal's closing zero byte is not counted.
constexpr int kHeadEndSize = 4;

/// A request or response with its whole body, once enough bytes have come; the HTTP of the game and the server only.
struct Message {
    QByteArray bytes;
    QByteArray firstLine;
};

// Takes the first whole message off the front of `buffer` and leaves what follows. Until it is
// complete the buffer stays untouched, so the caller simply tries again with more bytes. Without a
// Content-Length the body counts as empty.
std::optional<Message> TakeMessage(QByteArray& buffer) {
    const qsizetype headEnd = buffer.indexOf(kHeadEnd);
    if (headEnd < 0)
        return std::nullopt;
    const QByteArray head = buffer.left(headEnd);
    qsizetype bodySize = 0;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() removes
    // before the number is read.
    for (const QByteArray& line : head.split('\n')) {
        if (line.toLower().startsWith("content-length:"))
            bodySize = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    // A head of 60 bytes with a Content-Length of 20 needs 60 + 4 + 20 = 84 bytes; with 80 in the
    // buffer the message has to wait.
    const qsizetype size = headEnd + kHeadEndSize + bodySize;
    if (buffer.size() < size)
        return std::nullopt;
    Message message{buffer.left(size), head.left(head.indexOf('\r'))};
    buffer.remove(0, size);
    return message;
}

} // namespace

/// One connection of the game: its calls in turn, each on a connection of its own to the server, or the real-time
/// channel, passed on byte for byte.
class FaultyProxy::Link : public QObject {
public:
    // The Link belongs to the proxy and takes the socket over from the listener, so deleting the
    // Link deletes both of its sockets.
    Link(FaultyProxy& proxy, QTcpSocket* game) : QObject(&proxy), proxy(proxy), game(game) {
        game->setParent(this);
        connect(game, &QTcpSocket::readyRead, this, &Link::FromGame);
        connect(game, &QTcpSocket::disconnected, this, &Link::End);
    }

    /// Its sockets go with it, and would otherwise report their end to a Link that is half gone.
    ~Link() override {
        game->disconnect(this);
        if (upstream)
            upstream->disconnect(this);
    }

    // Leaves ordinary calls alone, as well as a channel that has ended and only awaits its
    // deletion.
    void HangUp() {
        if (isChannel && !hasEnded)
            End();
    }

private:
    void FromGame() {
        fromGame += game->readAll();
        if (isChannel)
            return PassToServer();
        if (upstream)
            return; // the answer to the call before comes first
        const std::optional<Message> call = TakeMessage(fromGame);
        if (!call)
            return;
        // "POST /api/SCORE HTTP/1.1" gives the path "/api/SCORE" and the name "SCORE", by which
        // the rules are found.
        const QByteArray path = call->firstLine.split(' ').value(1);
        name = QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1));
        isChannel = call->firstLine.startsWith("GET ") && path.endsWith("/realtime");
        // The order decides which rule wins: content first, then the rule whose turn it is. A cut
        // set for after the server matches nothing here, so the call goes on and the rule is spent
        // only when the answer comes. Channels skip the rules by name altogether.
        if (isChannel)
            ++proxy.channelsOpened;
        else if (const std::optional<int> status = proxy.AnswerForContent(name, call->bytes))
            return AnswerInstead(*status);
        else if (proxy.Cuts(name, Cut::BeforeServer))
            return End();
        else if (const std::optional<int> status = proxy.AnswerInstead(name))
            return AnswerInstead(*status);
        toServer = call->bytes;
        OpenUpstream();
    }

    void OpenUpstream() {
        upstream = new QTcpSocket(this);
        connect(upstream, &QTcpSocket::connected, this, &Link::PassToServer);
        connect(upstream, &QTcpSocket::readyRead, this, &Link::FromServer);
        connect(upstream, &QTcpSocket::disconnected, this, [this] {
            if (isChannel)
                End();
        });
        upstream->connectToHost(QHostAddress::LocalHost, proxy.serverPort);
    }

    // Runs when the connection is up and, on a channel, whenever the game sends more. Bytes that
    // come too early wait in `toServer`, and the exchange empties it so that none go out twice.
    void PassToServer() {
        if (isChannel)
            toServer += std::exchange(fromGame, {});
        if (upstream && upstream->state() == QAbstractSocket::ConnectedState)
            upstream->write(std::exchange(toServer, {}));
    }

    void FromServer() {
        fromServer += upstream->readAll();
        if (isChannel)
            return PassChannel();
        const std::optional<Message> answer = TakeMessage(fromServer);
        if (!answer)
            return;
        if (proxy.Cuts(name, Cut::AfterServer))
            return End();
        if (proxy.Cuts(name, Cut::MidAnswer)) {
            // With a head of 60 bytes, blank line included, and a body of 40, the game gets 60 +
            // 20 = 80 bytes, while the Content-Length still promises all 40 of the body.
            const qsizetype bodyStart = answer->bytes.indexOf(kHeadEnd) + kHeadEndSize;
            game->write(answer->bytes.left(bodyStart + (answer->bytes.size() - bodyStart) / 2));
            return End();
        }
        game->write(answer->bytes);
        // This runs inside a signal of the socket, so it may only be deleted later. Clearing the
        // pointer is what lets FromGame take another call, which may already be buffered with no
        // further signal to announce it.
        upstream->disconnect(this);
        upstream->deleteLater();
        upstream = nullptr;
        FromGame();
    }

    void AnswerInstead(int status) {
        const QByteArray body = R"({"message":"Answered by the proxy."})";
        game->write(QString("HTTP/1.1 %1 Proxy\r\nContent-Type: application/json\r\nContent-Length: %2\r\n\r\n")
                        .arg(status)
                        .arg(body.size())
                        .toLatin1() +
                    body);
        FromGame();
    }

    /// The server's answer to the upgrade, then its frames.
    void PassChannel() {
        // The upgrade answer has no body, so frames that arrived together with it stay in
        // `fromServer` and are passed on below.
        if (!hasChannelHead) {
            const std::optional<Message> head = TakeMessage(fromServer);
            if (!head)
                return;
            hasChannelHead = true;
            game->write(head->bytes);
        }
        // Without this return, the upgrade answer alone would set off the hang-up meant for the
        // first frame.
        if (fromServer.isEmpty())
            return;
        game->write(std::exchange(fromServer, {}));
        if (proxy.hangsUpChannels)
            End();
    }

    // Can be called from several places, but acts once. The signals are cut before abort(), which
    // would otherwise report a disconnect back to here, and the Link is deleted later because one
    // of its sockets may be the caller.
    void End() {
        if (std::exchange(hasEnded, true))
            return;
        game->disconnect(this);
        game->flush(); // so that what was passed on arrives before the hang-up
        game->abort();
        if (upstream) {
            upstream->disconnect(this);
            upstream->abort();
        }
        deleteLater();
    }

    FaultyProxy& proxy;
    QTcpSocket* game;
    // Set while a call is with the server, and so also the sign that the next one must wait.
    QPointer<QTcpSocket> upstream;
    QByteArray fromGame;
    QByteArray toServer;
    QByteArray fromServer;
    QString name;
    bool isChannel = false;
    bool hasChannelHead = false;
    bool hasEnded = false;
};

FaultyProxy::FaultyProxy(HeldPort& port, quint16 serverPort) : port(port.Number()), serverPort(serverPort) {
    auto* listener = new QTcpServer(this);
    // `port` is the HeldPort passed in here, not the number of the same name. Its socket listens
    // already, so listen() is not called.
    if (!port.HandTo(*listener))
        throw std::runtime_error("the proxy cannot listen: " + listener->errorString().toStdString());
    connect(listener, &QTcpServer::newConnection, this, [this, listener] {
        while (QTcpSocket* game = listener->nextPendingConnection())
            links.append(new Link(*this, game));
    });
}

// The Links are deleted as children, after the members of the proxy are gone, so the destructor of
// Link must not touch the proxy.
FaultyProxy::~FaultyProxy() = default;

QString FaultyProxy::Url() const {
    return QString("http://127.0.0.1:%1").arg(port);
}

void FaultyProxy::CutCall(const QString& name, Cut when, int times) {
    cuts[name].append({when, times});
}

void FaultyProxy::AnswerCall(const QString& name, int status, int times) {
    // A rule without a Cut is one that answers.
    cuts[name].append({std::nullopt, times, status});
}

// Used-up rules stay in the list and are passed over. After a cut set for 2 calls and a 503 set
// for 1, calls one and two are cut, the third gets the 503 and the fourth passes. A negative count
// never runs out, so rules behind it get no turn until LetThrough.
FaultyProxy::Rule* FaultyProxy::RuleFor(const QString& name) {
    QList<Rule>& rules = cuts[name];
    const auto rule = std::ranges::find_if(rules, [](const Rule& each) { return each.times != 0; });
    if (rule == rules.end())
        return nullptr;
    return &*rule;
}

void FaultyProxy::Spend(const QString& name, Rule& rule) {
    if (rule.times > 0)
        --rule.times;
    ++cutCounts[name];
}

// Looks only at the rule whose turn it is: one of another kind holds back those behind it.
bool FaultyProxy::Cuts(const QString& name, Cut when) {
    Rule* rule = RuleFor(name);
    if (!rule || rule->when != when)
        return false;
    Spend(name, *rule);
    return true;
}

// The first fitting part wins, and these rules are never used up. The search covers the whole
// call, head included.
std::optional<int> FaultyProxy::AnswerForContent(const QString& name, const QByteArray& call) {
    for (const auto& [part, status] : answersByContent.value(name)) {
        if (call.contains(part)) {
            ++cutCounts[name];
            return status;
        }
    }
    return std::nullopt;
}

std::optional<int> FaultyProxy::AnswerInstead(const QString& name) {
    Rule* rule = RuleFor(name);
    if (!rule || rule->when)
        return std::nullopt;
    Spend(name, *rule);
    return rule->status;
}

void FaultyProxy::HangUpChannels() {
    // Links delete themselves after their end, which leaves null pointers here. HangUp only
    // schedules a deletion, so the list does not change during the loop.
    links.removeAll(nullptr);
    for (Link* link : links)
        link->HangUp();
}

} // namespace test
