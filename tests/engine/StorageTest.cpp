#include "engine/Download.h"
#include "engine/Files.h"
#include "engine/HtmlColor.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "support/Driver.h"

#include <QBuffer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(Preferences, KeepTypedValuesBetweenStarts) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    {
        engine::Preferences first(path);
        first.SetString("name", "Zoë");
        first.SetInt("coins", 250);
        first.SetInt("gone", 1);
        first.DeleteKey("gone");
    }
    const engine::Preferences second(path);
    EXPECT_EQ(second.GetString("name"), "Zoë");
    EXPECT_EQ(second.GetInt("coins"), 250);
    EXPECT_EQ(second.GetInt("name", -1), -1);
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST(Preferences, SetEachDamagedFileAside) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    for (const char* damage : {"{\"coins\": 2", "[]"}) {
        engine::WriteFile(path, damage);
        engine::Preferences preferences(path);
        EXPECT_FALSE(preferences.HasKey("coins"));
        preferences.SetInt("coins", 5);
    }
    EXPECT_EQ(engine::ReadFile(path + ".damaged"), "{\"coins\": 2");
    EXPECT_EQ(engine::ReadFile(path + ".damaged-2"), "[]");
}

TEST(Resources, AMissingOrEscapingPathGivesNone) {
    EXPECT_TRUE(engine::LoadText("Languages/lang_en"));
    EXPECT_FALSE(engine::LoadText("Languages/lang_xx"));
    EXPECT_FALSE(engine::LoadText("../packages"));
    EXPECT_FALSE(engine::LoadSprite("Languages/lang_en"));
    EXPECT_FALSE(engine::LoadClip(""));
}

TEST(HtmlColor, AlphaComesLast) {
    const std::pair<const char*, std::optional<QColor>> cases[] = {{"#15A975", QColor(0x15, 0xA9, 0x75)},
                                                                   {"#11223380", QColor(0x11, 0x22, 0x33, 0x80)},
                                                                   {"#f008", QColor(255, 0, 0, 0x88)},
                                                                   {"white", QColor(Qt::white)},
                                                                   {"#12345", std::nullopt},
                                                                   {"#GG0000", std::nullopt},
                                                                   {"", std::nullopt}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(engine::ParseHtmlColor(text), color) << text;
}

QByteArray SmallPng() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

TEST(Download, GivesAPictureOnlyForAWebAddressThatServesAReasonableOne) {
    test::Driver driver;
    driver.SetFramePause(1);
    QByteArray body;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&body, socket] {
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    const auto download = [&](const QUrl& url, const QByteArray& served) {
        body = served;
        std::optional<engine::Sprite> result;
        engine::DownloadImage(url, {&server, [&](const engine::Sprite& sprite) { result = sprite; }});
        EXPECT_FALSE(result) << "answered at once";
        driver.WaitUntil(
            "the download", [&] { return result.has_value(); }, 300);
        return result.value();
    };

    const QUrl address(QString("http://127.0.0.1:%1/picture").arg(server.serverPort()));
    EXPECT_EQ(download(address, SmallPng()).Size(), QSizeF(3, 2));
    EXPECT_FALSE(download(address, "<html>"));
    EXPECT_FALSE(download(address, SmallPng() + QByteArray(5'000'000, 'x')));

    engine::WriteFile(engine::DataPath("local.png"), SmallPng());
    EXPECT_FALSE(download(QUrl::fromLocalFile(engine::DataPath("local.png")), {}));
}

} // namespace
