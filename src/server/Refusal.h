#pragma once

namespace server {

/// Thrown to refuse a script. Its transaction is rolled back, and the caller is told the code and nothing else.
struct Refusal {
    const char* code;
};

inline constexpr char kInvalidRequest[] = "INVALID_REQUEST";
inline constexpr char kNotAllowed[] = "NOT_ALLOWED";

inline void Require(bool condition, const char* code = kNotAllowed) {
    if (!condition)
        throw Refusal{code};
}

} // namespace server
