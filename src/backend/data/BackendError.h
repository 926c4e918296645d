// The error raised when a record is misused: a name added twice, a list of the wrong kind, a view without data.
#pragma once

#include <QString>

#include <stdexcept>

namespace BackendComponents {

class BackendError : public std::runtime_error {
public:
    explicit BackendError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace BackendComponents
