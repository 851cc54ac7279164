#pragma once

#include "sound/ParameterTable.h"

#include <string_view>

namespace an1x::sound {

// The parameter of that name in that scene, or none.
constexpr const Parameter* FindParameter(std::string_view name, Scene scene = Scene::Common) {
    for (const Parameter& parameter : kParameters)
        if (parameter.name == name && parameter.scene == scene)
            return &parameter;
    return nullptr;
}

// The same where the table must have it: a name that is not there stops the
// build where it is worked out while compiling. It searches again rather
// than test FindParameter's pointer, as GCC cannot compare a pointer into
// the table with null at compile time when checks for null are built in.
constexpr const Parameter& KnownParameter(std::string_view name, Scene scene = Scene::Common) {
    for (const Parameter& parameter : kParameters)
        if (parameter.name == name && parameter.scene == scene)
            return parameter;
    throw "no such parameter";
}

} // namespace an1x::sound
