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
// build where it is worked out while compiling.
constexpr const Parameter& KnownParameter(std::string_view name, Scene scene = Scene::Common) {
    const Parameter* parameter = FindParameter(name, scene);
    if (parameter == nullptr)
        throw "no such parameter";
    return *parameter;
}

} // namespace an1x::sound
