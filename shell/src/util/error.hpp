#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <utility>

namespace dovrane {

// Where an error came from; lets callers decide how to report it without parsing text.
enum class ErrorCategory : std::uint8_t { invalid_input, refused, not_found, io, internal };

struct Error {
    ErrorCategory category = ErrorCategory::internal;
    std::string code;     // stable, machine-readable ("acl", "scope", "bad_args", ...)
    std::string message;  // the text the page sees

    static Error make(ErrorCategory category, std::string code, std::string message) {
        return Error{.category = category, .code = std::move(code), .message = std::move(message)};
    }
};

template <typename T>
using Result = std::expected<T, Error>;

}  // namespace dovrane
