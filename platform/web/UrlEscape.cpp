/*
 * Escapes a text byte by byte, so a character of several UTF-8 bytes becomes several escapes.
 */
#include "platform/web/UrlEscape.h"

namespace engine {

std::string escapeUrlComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // Made unsigned because a negative char would give a negative index into kHex; byte 0xC3
        // becomes "%c3".
        const auto b = static_cast<unsigned char>(ch);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                                (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' ||
                                b == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

}  // namespace engine
