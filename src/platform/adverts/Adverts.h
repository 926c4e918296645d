// The advert network. This stand-in has a labelled placeholder for every request, and fetches nothing.
#pragma once

#include "engine/Callback.h"

#include <QJsonObject>

namespace platform {

class Adverts {
public:
    enum class Fault { None, FailsToLoad, FailsToShow };

    /// `unitIds` are the deployment's, by unit name.
    explicit Adverts(QJsonObject unitIds) : unitIds(std::move(unitIds)) {}

    void Initialize(const engine::Callback<>& onReady) const;

    /// The id that the settings give the unit, or else a made-up one.
    [[nodiscard]] QString UnitId(const QString& name) const { return UnitId(name, "simulated/" + name); }
    [[nodiscard]] QString UnitId(const QString& name, const QString& fallback) const;

    /// Says, a moment later, whether there is an advert for the unit. There is none for the empty id.
    void Request(const QString& unitId, const engine::Callback<bool>& onAnswer);

    /// Videos start with their sound off.
    bool isApplicationMuted = false;

    // For tests.
    Fault simulatedFault = Fault::None;
    QString lastRequestedUnit;
    int requestCount = 0;

private:
    QJsonObject unitIds;
};

} // namespace platform
