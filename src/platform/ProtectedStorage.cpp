/*
 * Keeps the secrets as one JSON object in memory and writes the whole object out after a change.
 * The constructor loads it from the keyring if the marker file exists, otherwise from the
 * credentials file. The keyring answers later, so users must wait for WhenReady before they read
 * or write.
 */
#include "platform/ProtectedStorage.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/Agenda.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <qt6keychain/keychain.h>

namespace platform {
namespace {

constexpr auto kKeyringService = "Rendello";

} // namespace

ProtectedStorage::ProtectedStorage(Keyring keyring)
    : filePath(QFileInfo(engine::DataPath("credentials")).absoluteFilePath()), markerPath(filePath + "-in-keyring"),
      keyring(keyring) {
    // Without the marker the file is read even when the keyring may be used; the next Save then
    // moves its secrets to the keyring.
    if (keyring == Keyring::Use && QFile::exists(markerPath))
        LoadFromKeyring();
    else
        LoadFromFile();
}

void ProtectedStorage::WhenReady(const engine::Callback<>& callback) {
    if (loaded)
        AnswerLater(callback);
    else
        waiting.push_back(callback);
}

void ProtectedStorage::Write(const QString& key, const QString& secret) {
    secrets[key] = secret;
    Save();
}

void ProtectedStorage::Remove(const QString& key) {
    // Taking an absent key gives an undefined value, so removing nothing causes no write and does
    // not touch the keyring.
    if (!secrets.take(key).isUndefined())
        Save();
}

void ProtectedStorage::Load(const QByteArray& json) {
    secrets = QJsonDocument::fromJson(json).object();
    loaded = true;
    // The list is emptied as it is taken, so each callback is answered once.
    for (const auto& callback : std::exchange(waiting, {}))
        AnswerLater(callback);
}

void ProtectedStorage::LoadFromFile() {
    const QByteArray json = engine::ReadFile(filePath).value_or("");
    if (!json.isEmpty() && !QJsonDocument::fromJson(json).isObject()) {
        // The sign-ins that it held may still be got out of it by hand.
        const std::optional<QString> aside = engine::SetDamagedFileAside(filePath);
        engine::LogWarning(aside ? "The stored sign-ins are damaged and forgotten. The old file is now " + *aside
                                 : "The stored sign-ins cannot be read, so none are kept in " + filePath);
        // If the damaged file is still in its place, Save must leave it alone; the secrets then
        // last only as long as this run.
        mayWriteFile = aside.has_value();
    }
    Load(json);
}

void ProtectedStorage::LoadFromKeyring() {
    auto* job = new QKeychain::ReadPasswordJob(kKeyringService, this);
    job->setKey(filePath);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        isUnreadable = job->error() != QKeychain::NoError;
        if (isUnreadable)
            engine::LogWarning("Cannot read the keyring: " + job->errorString());
        // Runs after a failed read too, or the waiting callbacks would never be answered.
        Load(job->textData().toUtf8());
    });
    job->start();
}

void ProtectedStorage::Save() {
    const QByteArray json = QJsonDocument(secrets).toJson(QJsonDocument::Compact);
    if (keyring == Keyring::Use)
        SaveToKeyring(json);
    else if (mayWriteFile)
        engine::WriteFile(filePath, json);
}

void ProtectedStorage::SaveToKeyring(const QByteArray& json) {
    auto* job = new QKeychain::WritePasswordJob(kKeyringService, this);
    job->setKey(filePath);
    job->setTextData(json);
    connect(job, &QKeychain::Job::finished, this, [this, job, json] {
        const bool inKeyring = job->error() == QKeychain::NoError;
        // The old place is given up only once the new one is written. If the keyring refuses, the
        // file is written and then the marker removed, so the next start reads the file.
        if (inKeyring ? engine::WriteFile(markerPath, {}) : mayWriteFile && engine::WriteFile(filePath, json))
            QFile::remove(inKeyring ? filePath : markerPath);
    });
    job->start();
}

} // namespace platform
