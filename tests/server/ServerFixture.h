// An in-process server on a clock that the test moves by hand.
#pragma once

#include "server/Time.h"
#include "support/Printers.h"
#include "support/ServerPlayer.h"
#include "support/ServerProbe.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {

using server::kDay;
using server::kHour;
using server::kMinute;
using server::kSecond;

/// JSON as tests like to write it, with 'single quotes'.
QJsonObject Json(QString text);
/// `object` with the members of `changes` in place of its own.
QJsonObject With(QJsonObject object, const QJsonObject& changes);
/// One member of each entry of `list`, as text.
QStringList Column(const QJsonValue& list, const QString& member);
/// Where and why `actual` does not hold everything in `expected`; empty when it does.
QString Difference(const QJsonValue& actual, const QJsonValue& expected);

/// Matches JSON that holds at least these members, at any depth, with the same kinds and values. A null stands for a
/// member that must be absent.
MATCHER_P(Holds, expected, "") {
    const QString difference = Difference(arg, Json(expected));
    *result_listener << difference.toStdString();
    return difference.isEmpty();
}

/// A real-time connection that keeps what it is sent.
struct PushListener {
    /// The contents of the messages and the whole of the other frames since the last call.
    QList<QJsonObject> Take() { return std::exchange(frames, {}); }
    QStringList TakeClasses();

    QList<QJsonObject> frames;
    bool isClosed = false;
    std::unique_ptr<server::Connection> connection;
};

class WithCoreApplication : public testing::Test {
    int argumentCount = 1;
    char name[6] = "tests";
    char* arguments[1] = {name};
    QCoreApplication application{argumentCount, arguments};
};

class ServerFixture : public WithCoreApplication {
protected:
    ServerFixture() { Restart(); }

    void Restart(const QJsonObject& settings = {}, bool embedded = true);
    void Pass(server::Millis time);

    /// The player's games take time on the fixture's clock.
    ServerPlayer SignIn(const QString& device, const QJsonObject& scriptData = {});
    /// A new player with this display name.
    ServerPlayer Named(const QString& name);
    ServerProbe Probe(const ServerPlayer& player) const { return ServerProbe(folder.path(), player.id); }
    std::unique_ptr<PushListener> Connect();
    /// A connection that has been admitted.
    std::unique_ptr<PushListener> Listen(const ServerPlayer& player);

    /// Tuesday, 10 March 2026, at noon.
    server::Millis now = QDateTime({2026, 3, 10}, {12, 0}, Qt::UTC).toMSecsSinceEpoch();
    QTemporaryDir folder;
    std::unique_ptr<server::Server> host;
    const ServerDoor door = [this](const server::Request& request) { return host->Handle(request); };
};

} // namespace test
