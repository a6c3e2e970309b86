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

// One row: the key and its slot recipes, where "{a}" and "{b}" stand for the values and
// "{a-lower}" for the first value in lower case; an empty recipe empties its slot.
struct PromptRow {
    std::string_view key;
    std::array<std::string_view, 4> slots;
};

// The paths for a key, or nullopt for a key in no row (keys compare exactly, letter case too).
// The shell's rows come first, then those the registered families bring (GameFamily.h).
std::optional<PromptPaths> promptPaths(std::string_view questionType, std::string_view a,
                                       std::string_view b);

// Every prompt key of the shell's rows, in table order.
std::span<const std::string_view> promptKeys();
// The row of a key among the shell's rows and the registered families' rows, or nullptr.
const PromptRow* promptRow(std::string_view questionType);

}  // namespace shell
