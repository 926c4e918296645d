/*
 * Plays the social network with one account kept in protected storage. LogIn gets the account from
 * SignInSheet and stores it; CurrentToken and Graph read it back on each call, so LogOut needs to
 * do no more than remove it. Results carry JSON text, made by Success and Failure. Profile
 * pictures are drawn from the user id in their address, without a look at the stored account.
 */
#include "platform/signin/SocialNetwork.h"

#include "engine/Download.h"
#include "platform/Agenda.h"
#include "platform/ProtectedStorage.h"
#include "platform/Settings.h"
#include "platform/signin/SignInSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QUrlQuery>

#include <algorithm>

namespace platform {
namespace {

constexpr auto kAccountKey = "SocialAccount";
constexpr int kTokenLifeDays = 60;

SocialNetwork::Result Success(const QJsonObject& json) {
    return {.raw = QJsonDocument(json).toJson(QJsonDocument::Compact)};
}

SocialNetwork::Result Failure(const QString& error) {
    // The error is given twice, as a field and inside the JSON, so a caller that reads just the
    // raw text finds it too.
    return {.raw = Success({{"error", error}}).raw, .error = error};
}

/// The picture at "<user id>/picture?width=...": a figure in the user's own colour.
QImage DrawPicture(const QUrl& address) {
    constexpr int kHues = 360;
    constexpr int kSmallest = 32;
    constexpr int kLargest = 512;
    // The last part but one of the path: "/abc/picture" gives "abc".
    const QString userId = address.path().section(u'/', -2, -2);
    // A checksum gives the same user the same hue, from 0 to 359, on every run.
    const int hue = qChecksum(userId.toUtf8()) % kHues;
    // A missing or malformed width reads as 0 and becomes 32; 1000 becomes 512.
    const int side = std::clamp(QUrlQuery(address).queryItemValue("width").toInt(), kSmallest, kLargest);

    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(hue, 150, 200));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the picture is one unit wide and high. At a side of 100, the head's centre lies
    // at (50, 40).
    painter.scale(side, side);
    // An outline would be scaled up with the rest and cover the figure.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(hue, 25, 255));
    painter.drawEllipse(QPointF(0.5, 0.4), 0.18, 0.19);  // head
    // The ellipse reaches from 0.64 to 1.32, so the lower edge of the picture cuts it off.
    painter.drawEllipse(QPointF(0.5, 0.98), 0.35, 0.34); // shoulders
    return picture;
}

} // namespace

void SocialNetwork::Initialize(const engine::Callback<>& onReady, engine::Callback<bool> onShown) {
    onGameShown = std::move(onShown);
    storage.WhenReady({this, [this, onReady] {
                           // Set before the callback, which may already ask IsInitialized.
                           initialized = true;
                           onReady();
                       }});
}

void SocialNetwork::LogIn(const QStringList& permissions, const OnResult& onResult) {
    if (failLogins)
        return AnswerLater(onResult, Failure("Simulated failure"));

    const auto finish = [=, this](const std::optional<SimulatedAccount>& account) {
        // The sheet has closed by now, so the game is reported as shown before the login is
        // answered, whether or not the player cancelled.
        onGameShown(true);
        if (!account)
            return AnswerLater(onResult, {.cancelled = true});
        // Stored before the answer is queued, so CurrentToken has the new account when the caller
        // hears of success.
        storage.Write(kAccountKey, account->ToText());
        AnswerLater(onResult, Success({{"permissions", QJsonArray::fromStringList(permissions)}}));
    };
    SignInSheet::Ask(SignInProvider::Social, {this, finish});
    onGameShown(false);
}

void SocialNetwork::LogOut() {
    storage.Remove(kAccountKey);
}

std::optional<SocialNetwork::AccessToken> SocialNetwork::CurrentToken() const {
    const auto account = Account();
    if (!account)
        return std::nullopt;
    // The expiry is worked out from the stored sign-in time, so a new login moves it. Days are
    // added in local time: a login at noon expires at noon, even across a clock change.
    return AccessToken{account->token, account->id,
                       QDateTime::fromSecsSinceEpoch(account->signedInAt).addDays(kTokenLifeDays)};
}

void SocialNetwork::Graph(const QString& query, const OnResult& onResult) const {
    const auto account = Account();
    // The fields named after "me?" are not read; the whole profile is sent whatever they are.
    if (failGraphRequests || !account || !query.startsWith(u"me?"))
        return AnswerLater(onResult, Failure("The graph request was refused"));

    // The name is split at its first space: "Red Fox Cub" gives "Red" and "Fox Cub", and "Red"
    // alone leaves the last name empty.
    const QJsonObject profile{{"id", account->id},
                              {"name", account->name},
                              {"first_name", account->name.section(u' ', 0, 0)},
                              {"last_name", account->name.section(u' ', 1)}};
    AnswerLater(onResult, Success(profile));
}

void SocialNetwork::FetchPicture(const QUrl& address, const engine::Callback<const engine::Sprite&>& onPicture) {
    // The host alone decides; the scheme and path are not compared.
    if (address.host() == QUrl(Settings::kSimulatedGraphEndpoint).host())
        AnswerLater(onPicture, engine::Sprite::FromImage(DrawPicture(address)));
    else
        engine::DownloadImage(address, onPicture);
}

std::optional<SimulatedAccount> SocialNetwork::Account() const {
    return SimulatedAccount::FromText(storage.Read(kAccountKey));
}

} // namespace platform
