/*
 * Fetches a picture through the QML engine's network manager and hands the decoded result, or an
 * empty sprite, to the callback.
 */
#include "engine/Download.h"

#include "engine/Runtime.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>

namespace engine {
namespace {

constexpr qint64 kLargestDownloadBytes = 4 * 1024 * 1024;
constexpr int kStallMilliseconds = 15000;

} // namespace

bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

void DownloadImage(const QUrl& url, const Callback<const Sprite&>& done) {
    QQmlEngine& qml = Runtime::Current().Qml();
    if (!IsWebAddress(url)) {
        // Queued, so that the caller is not answered before this function has returned.
        QMetaObject::invokeMethod(
            &qml, [done] { done({}); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    // Limits the time without progress, not the whole transfer.
    request.setTransferTimeout(kStallMilliseconds);
    QNetworkReply* reply = qml.networkAccessManager()->get(request);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing is read before the end, so this is the total received so far. Aborting raises
        // finished with an error, which delivers the empty sprite.
        if (reply->bytesAvailable() > kLargestDownloadBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done] {
        reply->deleteLater();
        done(reply->error() == QNetworkReply::NoError ? Sprite::Decode(reply->readAll()) : Sprite());
    });
}

} // namespace engine
