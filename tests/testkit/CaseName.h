#pragma once
// The name of a parameterised test's case, from the text the case is about: letters and digits
// stand as they are, every other byte is spelled out as a word between underscores ("-7" is
// "minus_7", "a b" is "a_space_b", "" is "empty"), so that two texts that differ in punctuation
// alone still get two names, and a name is the same in every build.
#include <cstdio>
#include <string>
#include <string_view>

namespace testkit {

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
        switch (c) {
            case ' ': word("space"); break;
            case '-': word("minus"); break;
            case '+': word("plus"); break;
            case '.': word("dot"); break;
            case ',': word("comma"); break;
            case ':': word("colon"); break;
            case ';': word("semicolon"); break;
            case '/': word("slash"); break;
            case '\\': word("backslash"); break;
            case '?': word("question"); break;
            case '!': word("bang"); break;
            case '#': word("hash"); break;
            case '&': word("amp"); break;
            case '=': word("equals"); break;
            case '@': word("at"); break;
            case '%': word("percent"); break;
            case '_': word("underscore"); break;
            case '~': word("tilde"); break;
            case '*': word("star"); break;
            case '\'': word("quote"); break;
            case '"': word("dquote"); break;
            case '(': word("lparen"); break;
            case ')': word("rparen"); break;
            case '[': word("lbracket"); break;
            case ']': word("rbracket"); break;
            case '\r': word("cr"); break;
            case '\n': word("lf"); break;
            case '\t': word("tab"); break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "x%02X", u);
                word(hex);
            }
        }
    }
    if (name.back() == '_') name.pop_back();
    return name;
}

}  // namespace testkit
