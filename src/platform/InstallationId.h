// The installation's id: random, made at the first start, and the whole secret of its device account, so it is never
// logged. It is kept twice, in a file of the data folder and in the protected storage, so that either copy mends the
// other: losing it would lose the account.
#pragma once

#include "engine/Callback.h"

#include <vector>

namespace platform {

class ProtectedStorage;

class InstallationId : public QObject {
public:
    /// The id when none could be stored: signing in with one that is lost at exit would lose the account with it.
    static constexpr auto kUnsupported = "n/a";

    explicit InstallationId(ProtectedStorage& storage);

    /// Calls back on a later frame, once both copies have been read and the id is known.
    void WhenKnown(const engine::Callback<>& callback);
    [[nodiscard]] bool IsKnown() const { return isKnown; }
    /// kUnsupported until it is known.
    [[nodiscard]] const QString& Value() const { return value; }
    /// Whether this run made the id: only such an id can be the reason for a new account.
    [[nodiscard]] bool IsNew() const { return isNew; }

private:
    void Settle();
    /// A new id, in both places; kUnsupported when the file cannot be written.
    QString Make();

    ProtectedStorage& storage;
    const QString filePath;
    QString value = kUnsupported;
    bool isKnown = false;
    bool isNew = false;
    std::vector<engine::Callback<>> waiting;
};

} // namespace platform
