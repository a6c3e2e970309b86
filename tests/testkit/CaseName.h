#pragma once
// The name of a parameterised test's case, from the text the case is about: letters and digits
// stand as they are, every other byte is spelled out as a word between underscores ("-7" is
// "minus_7", "a b" is "a_space_b", "" is "empty"), so that two texts that differ in punctuation
// alone still get two names, and a name is the same in every build.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace testkit {

// The words of the bytes most texts hold; any other byte is spelled by its value ("x7F").
inline constexpr std::pair<char, std::string_view> kSpelled[] = {
    {' ', "space"},   {'-', "minus"},      {'+', "plus"},   {'.', "dot"},        {',', "comma"},
    {':', "colon"},   {';', "semicolon"},  {'/', "slash"},  {'\\', "backslash"}, {'?', "question"},
    {'!', "bang"},    {'#', "hash"},       {'&', "amp"},    {'=', "equals"},     {'@', "at"},
    {'%', "percent"}, {'_', "underscore"}, {'~', "tilde"},  {'*', "star"},       {'\'', "quote"},
    {'"', "dquote"},  {'(', "lparen"},     {')', "rparen"}, {'[', "lbracket"},   {']', "rbracket"},
    {'\r', "cr"},     {'\n', "lf"},        {'\t', "tab"},
};

inline std::string caseName(std::string_view text) {
    if (text.empty()) return "empty";
    std::string name;
    const auto word = [&](std::string_view w) {
        if (!name.empty() && name.back() != '_') name += '_';
        name += w;
        name += '_';
    };
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
            name += c;
            continue;
        }
        const auto spelled = std::find_if(std::begin(kSpelled), std::end(kSpelled),
                                          [c](const auto& entry) { return entry.first == c; });
        if (spelled != std::end(kSpelled)) {
            word(spelled->second);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "x%02X", u);
            word(hex);
        }
    }
    if (name.back() == '_') name.pop_back();
    return name;
}

}  // namespace testkit
