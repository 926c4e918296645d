// Push messaging. This stand-in is always ready and hands out a random token; no message ever arrives.
#pragma once

#include "engine/Callback.h"

namespace platform {

class Push {
public:
    static constexpr int kAvailable = 0;

    /// Answers on a later frame with kAvailable, or with the status that explains why not.
    void CheckDependencies(const engine::Callback<int>& onStatus) const;
    /// Answers on a later frame, however late in the run it is asked.
    void RequestToken(const engine::Callback<const QString&>& onToken);

    /// For tests: what the dependency check reports.
    int simulatedStatus = kAvailable;

private:
    QString token;
};

} // namespace platform
