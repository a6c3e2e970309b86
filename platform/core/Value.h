#pragma once
// A loosely typed value: arguments of methods called by name (a tween's completion call),
// tween parameters and message payloads.
#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace engine {

using Value = std::variant<std::monostate, bool, int, float, std::string, Vec3>;

// The value as a float when it holds an int or a float.
inline bool valueAsFloat(const Value& v, float& out) {
    if (auto* i = std::get_if<int>(&v)) {
        out = static_cast<float>(*i);
        return true;
    }
    if (auto* f = std::get_if<float>(&v)) {
        out = *f;
        return true;
    }
    return false;
}

// The name of the held type, for log lines.
inline const char* valueTypeName(const Value& v) {
    static const char* const kNames[] = {"none", "bool", "int", "float", "string", "vector"};
    return kNames[v.index()];
}

}  // namespace engine
