// The error object the kit's wrappers throw when a host call fails, and that the plug-in
// throws with a host code of its own choice. PluginMain answers any that reaches it with 'PARM';
// procedures the host calls directly must not let one escape.
#pragma once

#include "sdk/Types.h"

namespace ai {

class Error {
public:
    explicit Error(ASErr code) noexcept : fCode(code) {}
    ASErr code() const noexcept { return fCode; }

private:
    ASErr fCode;
};

} // namespace ai
