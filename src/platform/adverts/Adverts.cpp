/*
 * Answers each request from the unit id and the simulated fault alone, after a short delay.
 */
#include "platform/adverts/Adverts.h"

#include "platform/Agenda.h"

namespace platform {

void Adverts::Initialize(const engine::Callback<>& onReady) const {
    AnswerLater(onReady);
}

// A unit whose setting is absent or not a text gets the fallback; an empty text is kept, and
// Request then finds no advert.
QString Adverts::UnitId(const QString& name, const QString& fallback) const {
    return unitIds[name].toString(fallback);
}

void Adverts::Request(const QString& unitId, const engine::Callback<bool>& onAnswer) {
    constexpr double kLoadSeconds = 0.3;
    lastRequestedUnit = unitId;
    ++requestCount;
    const bool hasAdvert = !unitId.isEmpty() && simulatedFault != Fault::FailsToLoad;
    Later(
        onAnswer.OwnerObject(), [=] { onAnswer(hasAdvert); }, kLoadSeconds);
}

} // namespace platform
