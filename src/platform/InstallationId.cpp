#include "platform/InstallationId.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "platform/Agenda.h"
#include "platform/ProtectedStorage.h"
#include "platform/RandomHex.h"

#include <QFile>
#include <QRegularExpression>

namespace platform {
namespace {

constexpr int kIdBytes = 16;
constexpr auto kFileName = "device-id";
constexpr auto kStorageKey = "deviceId";

/// What Make writes, and nothing else: a copy that holds anything more is damaged.
bool IsWellFormed(const QString& id) {
    static const QRegularExpression form(QString("^[0-9a-f]{%1}$").arg(2 * kIdBytes));
    return form.match(id).hasMatch();
}

QString WellFormedOrEmpty(const QString& id) {
    return IsWellFormed(id) ? id : QString();
}

} // namespace

InstallationId::InstallationId(ProtectedStorage& storage) : storage(storage), filePath(engine::DataPath(kFileName)) {
    storage.WhenReady({this, &InstallationId::Settle});
}

void InstallationId::WhenKnown(const engine::Callback<>& callback) {
    if (isKnown)
        AnswerLater(callback);
    else
        waiting.push_back(callback);
}

void InstallationId::Settle() {
    const std::optional<QByteArray> file = engine::ReadFile(filePath);
    const QString inFile = WellFormedOrEmpty(QString::fromLatin1(file.value_or("")).trimmed());
    const QString inStorage = WellFormedOrEmpty(storage.Read(kStorageKey));

    if (!inFile.isEmpty()) {
        value = inFile;
        // The first start of a version that keeps two copies, or a damaged protected one; but a keyring that cannot
        // be read now would lose every other secret that it keeps.
        if (inStorage != inFile && !storage.IsUnreadable())
            storage.Write(kStorageKey, inFile);
    } else if (!inStorage.isEmpty()) {
        value = inStorage;
        engine::LogWarning(QFile::exists(filePath)
                               ? "The device id file is damaged and is mended from the protected copy"
                               : "The device id file is missing and is mended from the protected copy");
        engine::WriteFile(filePath, inStorage.toLatin1());
    } else if (storage.IsUnreadable()) {
        // The keyring may well give the other copy at the next start.
        engine::LogWarning(
            "The device id file is not usable and the keyring cannot be read, so the device does not sign in");
    } else if (QFile::exists(filePath) && !file) {
        // A file that is there but cannot be read may be the only key to an account.
        engine::LogWarning("The device id cannot be read, so the device does not sign in");
    } else if (QFile::exists(filePath)) {
        const std::optional<QString> aside = engine::SetDamagedFileAside(filePath);
        engine::LogWarning(
            aside ? "The device id is damaged and has no good copy, so a new one is made. The old file is now " + *aside
                  : "The device id is damaged and cannot be set aside, so the device does not sign in");
        if (aside)
            value = Make();
    } else {
        value = Make();
    }

    isKnown = true;
    for (const auto& callback : std::exchange(waiting, {}))
        AnswerLater(callback);
}

QString InstallationId::Make() {
    const QString id = RandomHex(kIdBytes);
    if (!engine::WriteFile(filePath, id.toLatin1()))
        return kUnsupported;
    storage.Write(kStorageKey, id);
    isNew = true;
    return id;
}

} // namespace platform
