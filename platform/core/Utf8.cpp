#include "platform/core/Utf8.h"

#include <cstddef>

namespace engine {

bool isWellFormedUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The number of continuation bytes, and the range the first of them must fall in so
        // that the sequence is neither overlong, nor a surrogate, nor past U+10FFFF.
        std::size_t follow = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) {
            follow = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            follow = 2;
            if (c == 0xe0) low = 0xa0;
            if (c == 0xed) high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            follow = 3;
            if (c == 0xf0) low = 0x90;
            if (c == 0xf4) high = 0x8f;
        } else {
            return false;
        }
        if (i + follow >= s.size()) return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if (b < low || b > high) return false;
            low = 0x80;
            high = 0xbf;
        }
        i += follow + 1;
    }
    return true;
}

}  // namespace engine
