#pragma once
// The spoken prompts: for each prompt key, the resource paths of the clips that fill the prompt
// slots, with the caller's values spliced in exactly as given (a stands for the first value, b
// for the second). A key fills at most four slots; an empty path means the slot is emptied.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell {

using PromptPaths = std::array<std::string, 4>;

// The paths for a key, or nullopt for a key in no row (keys compare exactly, letter case too).
std::optional<PromptPaths> promptPaths(std::string_view questionType, std::string_view a,
                                       std::string_view b);

// Every prompt key, in table order.
std::span<const std::string_view> promptKeys();

}  // namespace shell
