/*
 * Runs a server inside the test process and compares its JSON answers with partial expectations.
 * The data folder and the clock value `now` belong to the fixture, so stored state outlives
 * `Restart` and time moves when `Pass` is called. Players reach the server through `door`, which
 * looks up `host` on each request and so finds the new server after a restart.
 */
#include "server/ServerFixture.h"

namespace test {

QJsonObject Json(QString text) {
    // The replacement edits the by-value copy and changes every apostrophe, so no string in the
    // text can contain one.
    const QJsonDocument document = QJsonDocument::fromJson(text.replace('\'', '"').toUtf8());
    if (!document.isObject())
        throw std::invalid_argument("not a JSON object: " + text.toStdString());
    return document.object();
}

QJsonObject With(QJsonObject object, const QJsonObject& changes) {
    for (const QString& key : changes.keys())
        object[key] = changes[key];
    return object;
}

QStringList Column(const QJsonValue& list, const QString& member) {
    QStringList column;
    for (const QJsonValue entry : list.toArray())
        column << entry[member].toVariant().toString();
    return column;
}

QString Difference(const QJsonValue& actual, const QJsonValue& expected) {
    QList<std::tuple<QString, QJsonValue, QJsonValue>> parts;
    // Only members named in `expected` are visited, so extra ones in `actual` pass, while arrays
    // of different lengths fall through to the comparison of whole values. Against {'a':{'b':2}},
    // an actual {'a':{'b':1,'c':5}} gives "/a/b is " and the printed 1.
    if (expected.isObject() && actual.isObject()) {
        for (const QString& key : expected.toObject().keys())
            parts.append({key, actual[key], expected[key]});
    } else if (expected.isArray() && actual.isArray() && expected.toArray().size() == actual.toArray().size()) {
        for (qsizetype index = 0; index < expected.toArray().size(); ++index)
            parts.append({QString::number(index), actual[index], expected[index]});
    } else if (expected.isNull() ? !actual.isUndefined() : actual != expected) {
        return " is " + QString::fromStdString(testing::PrintToString(actual));
    }
    for (const auto& [name, actualPart, expectedPart] : parts) {
        if (const QString difference = Difference(actualPart, expectedPart); !difference.isEmpty())
            return '/' + name + difference;
    }
    return {};
}

QStringList PushListener::TakeClasses() {
    QStringList classes;
    for (const QJsonObject& frame : Take())
        classes << frame["@class"].toString();
    return classes;
}

void ServerFixture::Restart(const QJsonObject& settings, bool embedded) {
    // The old server must be gone before the next one opens the same folder; assigning alone would
    // build the new one first.
    host.reset();
    host = std::make_unique<server::Server>(server::Options{.dataDirectory = folder.path(),
                                                            .settings = settings,
                                                            .embedded = embedded,
                                                            .clock = [this] { return now; },
                                                            .seed = 1});
}

void ServerFixture::Pass(server::Millis time) {
    // The clock moves first, so that `Tick` already sees the new time.
    now += time;
    host->Tick();
}

ServerPlayer ServerFixture::SignIn(const QString& device, const QJsonObject& scriptData) {
    ServerPlayer player(door, device, scriptData);
    player.play = [this](int seconds) { Pass(seconds * kSecond); };
    return player;
}

ServerPlayer ServerFixture::Named(const QString& name) {
    const ServerPlayer player = SignIn(name);
    player.Rename(name);
    return player;
}

std::unique_ptr<PushListener> ServerFixture::Connect() {
    auto listener = std::make_unique<PushListener>();
    // The callbacks refer to members of the heap object, which stays put when the `unique_ptr` is
    // moved.
    const auto keep = [&frames = listener->frames](const QByteArray& text) {
        const QJsonDocument frame = QJsonDocument::fromJson(text);
        const bool isMessage = frame["service"] == "messaging" && frame["operation"] == "MESSAGE";
        frames << (isMessage ? frame["data"]["message"]["content"].toObject() : frame.object());
    };
    listener->connection = host->Connect({keep, [&isClosed = listener->isClosed] { isClosed = true; }});
    return listener;
}

std::unique_ptr<PushListener> ServerFixture::Listen(const ServerPlayer& player) {
    auto listener = Connect();
    listener->connection->Receive(player.Greeting());
    // Taking the greeting's answer here leaves tests with only the frames that follow.
    EXPECT_THAT(listener->Take(), testing::ElementsAre(Holds("{'service':'rtt','operation':'CONNECT','data':{}}")));
    return listener;
}

} // namespace test
