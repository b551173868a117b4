#pragma once

#include <stdexcept>

namespace gui {

// Raised by any use of nothing: a folder item that could not be formed, a control or window
// that is not there. Callers that treat "not there" as an answer catch exactly this type.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const char* what) : std::runtime_error(what) {}
};

// Raised when a window or control found by name is not of the kind the caller asked for.
class TypeMismatchError : public std::runtime_error {
public:
    explicit TypeMismatchError(const char* what) : std::runtime_error(what) {}
};

} // namespace gui
