// Storage for credentials: the desktop's keyring, or an owner-only file where no keyring runs. The keyring is only
// touched once there is something to keep in it.
#pragma once

#include "engine/Callback.h"

#include <QJsonObject>

namespace platform {

class ProtectedStorage : public QObject {
public:
    enum class Keyring { Use, Avoid };

    explicit ProtectedStorage(Keyring keyring);

    /// Calls back on a later frame, once what earlier runs stored can be read: a keyring may have to be unlocked first.
    void WhenReady(const engine::Callback<>& callback);

    /// Empty when nothing is stored under the key.
    [[nodiscard]] QString Read(const QString& key) const { return secrets[key].toString(); }
    /// Whether the keyring refused to give what earlier runs stored. Writing then replaces all that it holds.
    [[nodiscard]] bool IsUnreadable() const { return isUnreadable; }
    void Write(const QString& key, const QString& secret);
    void Remove(const QString& key);

private:
    void Load(const QByteArray& json);
    void LoadFromFile();
    void LoadFromKeyring();
    void Save();
    void SaveToKeyring(const QByteArray& json);

    QString filePath;   ///< Also names the entry in the keyring, so that each data folder has its own.
    QString markerPath; ///< Exists while the secrets are in the keyring.
    Keyring keyring;
    QJsonObject secrets;
    bool loaded = false;
    /// False when a damaged file could not be set aside, and so must not be written over.
    bool mayWriteFile = true;
    bool isUnreadable = false;
    std::vector<engine::Callback<>> waiting;
};

} // namespace platform
