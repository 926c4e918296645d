// The game's log, and the guard that keeps an exception inside the callback it came from.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace engine {

/// The logging category of exceptions that no game code caught. Tests fail on it.
inline constexpr auto kExceptionCategory = "rendello.exception";

void LogInfo(const QString& message);
void LogWarning(const QString& message);
void LogError(const QString& message);
void LogException(const std::exception& exception);

/// Runs `step`. An exception ends that step and is logged; the caller goes on.
template <class Step>
void Guarded(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& exception) {
        LogException(exception);
    }
}

} // namespace engine
