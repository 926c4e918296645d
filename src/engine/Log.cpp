/*
 * Sends the game's messages to one Qt logging category and exceptions to another, so that the two
 * can be filtered apart.
 */
#include "engine/Log.h"

#include <QLoggingCategory>

namespace engine {
namespace {

// Info messages stay hidden unless a logging rule enables them.
Q_LOGGING_CATEGORY(gameLog, "rendello", QtWarningMsg)
Q_LOGGING_CATEGORY(exceptionLog, kExceptionCategory)

} // namespace

void LogInfo(const QString& message) {
    qCInfo(gameLog).noquote() << message;
}

void LogWarning(const QString& message) {
    qCWarning(gameLog).noquote() << message;
}

void LogError(const QString& message) {
    qCCritical(gameLog).noquote() << message;
}

void LogException(const std::exception& exception) {
    qCCritical(exceptionLog) << exception.what();
}

} // namespace engine
