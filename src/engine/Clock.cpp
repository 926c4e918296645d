/*
 * Counts game time, from which the calendar and Qt's animations are derived. Advance must come
 * before AdvanceAnimations, or the animations would still see the previous frame's time.
 */
#include "engine/Clock.h"

#include <QAbstractAnimation>

namespace engine {
namespace {

// Sixty steps of 1/60 can add up to just under 1, and a call due at 1 would then come a frame
// late.
constexpr double kRoundingAllowance = 1e-6;

/// While only pauses and timers run, Qt leaves the driver for a wall-clock timer. An endless animation prevents that.
class EndlessAnimation : public QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
};

} // namespace

class Clock::Animations : public QAnimationDriver {
public:
    explicit Animations(const Clock& clock) : clock(clock) {
        install();
        endless.start();
    }

    qint64 elapsed() const override { return qRound64(clock.Elapsed() * 1000); }

private:
    const Clock& clock;
    EndlessAnimation endless;
};

// The driver reads elapsed through the clock, which works because animations is the last member to
// be initialized.
Clock::Clock(std::optional<QDateTime> startDate)
    : startDate(std::move(startDate)), animations(std::make_unique<Animations>(*this)) {}

Clock::~Clock() = default;

void Clock::Advance(double seconds) {
    // At a time scale of 0.5, a frame of 0.02 seconds counts as 0.01.
    lastStep = seconds * timeScale;
    elapsed += lastStep;
}

void Clock::AdvanceAnimations() {
    animations->advance();
}

void Clock::SkipCalendar(qint64 seconds) {
    // Needs a start date: without one, value() throws.
    startDate = startDate.value().addSecs(seconds);
}

QDateTime Clock::UtcNow() const {
    return startDate ? startDate->toUTC().addMSecs(qRound64(elapsed * 1000)) : QDateTime::currentDateTimeUtc();
}

bool Clock::HasReached(double moment) const {
    return elapsed + kRoundingAllowance >= moment;
}

double Time() {
    return Clock::Current().Elapsed();
}

float DeltaTime() {
    return static_cast<float>(Clock::Current().LastStep());
}

QDateTime UtcNow() {
    return Clock::Exists() ? Clock::Current().UtcNow() : QDateTime::currentDateTimeUtc();
}

QDateTime LocalNow() {
    return UtcNow().toLocalTime();
}

} // namespace engine
