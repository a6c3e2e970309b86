#pragma once
// Checks on text read from files.
#include <string_view>

namespace engine {

// True when `s` is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
// no surrogates, nothing past U+10FFFF. Control characters are left to the caller.
bool isWellFormedUtf8(std::string_view s);

}  // namespace engine
