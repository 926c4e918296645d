// A proxy on loopback in front of a server, through which the game reaches it as over a network that fails in chosen
// ways: it cuts the connection of a chosen call, before the server hears of it, after the server has answered it or
// halfway through the answer, it answers a call in the server's stead with an HTTP status of its choosing, and it can
// hang up on the real-time channel as soon as the server has admitted it.
//
// It lives in the game's process and thread, so a test that uses it lets each frame take real time (SetFramePause).
#pragma once

#include "support/HeldPort.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace test {

class FaultyProxy : public QObject {
public:
    enum class Cut {
        BeforeServer, ///< the server never hears of the call
        AfterServer,  ///< the server acts, and its answer is lost
        MidAnswer,    ///< the server acts, and its answer breaks off halfway through the body
    };

    /// Passes every call on to the server on `serverPort`. The proxy listens on `port`, which a test holds from before
    /// the game starts until after its last proxy, so that no other server takes it in between.
    FaultyProxy(HeldPort& port, quint16 serverPort);
    ~FaultyProxy() override;

    /// What the game's --server option takes.
    QString Url() const;

    /// Cuts the calls named so (the last step of the path, such as "SCORE"), the next `times` times or every time. The
    /// faults set for one name take their turns in the order they were set.
    void CutCall(const QString& name, Cut when, int times = -1);
    /// Answers the calls named so in the server's stead, which never hears of them, with that HTTP status.
    void AnswerCall(const QString& name, int status, int times = -1);
    /// Answers, every time and before any other rule, the calls named so whose body holds `part`, with that status.
    void AnswerCallsHolding(const QString& name, const QByteArray& part, int status) {
        answersByContent[name].append({part, status});
    }
    /// Cuts nothing any more.
    void LetThrough() {
        cuts.clear();
        answersByContent.clear();
    }
    /// How many calls of that name were cut.
    int CutCount(const QString& name) const { return cutCounts.value(name); }

    /// Each real-time channel is hung up on as soon as the server has sent its first frame.
    bool hangsUpChannels = false;
    /// Hangs up on the channels that are open.
    void HangUpChannels();
    int ChannelsOpened() const { return channelsOpened; }

private:
    class Link;
    struct Rule {
        std::optional<Cut> when; ///< none: the proxy answers with `status`
        int times;
        int status = 0;
    };

    /// Whether the call of that name is to be cut now; counts the cut.
    bool Cuts(const QString& name, Cut when);
    /// The status with which the proxy answers the call of that name now, if it does; counts it as a cut.
    std::optional<int> AnswerInstead(const QString& name);
    /// The status of the first AnswerCallsHolding rule that fits the call, if one does; counts it as a cut.
    std::optional<int> AnswerForContent(const QString& name, const QByteArray& call);
    /// The rule whose turn it is for that name.
    Rule* RuleFor(const QString& name);
    void Spend(const QString& name, Rule& rule);

    const quint16 port;
    const quint16 serverPort;
    QList<QPointer<Link>> links;
    QMap<QString, QList<Rule>> cuts;
    QMap<QString, QList<std::pair<QByteArray, int>>> answersByContent;
    QMap<QString, int> cutCounts;
    int channelsOpened = 0;
};

} // namespace test
