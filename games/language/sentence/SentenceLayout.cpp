/*
 * Computes the two-line layout from tokens and measured widths alone: the counting functions
 * choose the break, and placeTokens turns it into coordinates.
 */
#include "games/language/sentence/SentenceLayout.h"

#include <algorithm>

namespace games::layout {

bool isMark(std::string_view token) {
    return std::find(kMarks.begin(), kMarks.end(), token) != kMarks.end();
}

int halfRoundedUp(int tokenCount) {
    return tokenCount / 2 + tokenCount % 2;
}

// Eight tokens split 4 and 4, but 5 and 3 when token 4 is a mark. The bound test also covers an
// empty row and a single token, which have no bottom line.
int topCountKeepingMarks(Tokens tokens) {
    const int n = static_cast<int>(tokens.size());
    int top = halfRoundedUp(n);
    if (top < n && isMark(tokens[static_cast<std::size_t>(top)])) ++top;
    return top;
}

float lineWidth(std::span<const float> widths) {
    float sum = 0;
    for (float w : widths) sum = w + sum + kGap;
    return sum;
}

std::vector<Place> placeTokens(Tokens tokens, std::span<const float> widths, int topCount,
                               float groupWidth, float bottomIndent) {
    const std::size_t n = std::min(tokens.size(), widths.size());
    const std::size_t top = static_cast<std::size_t>(std::clamp(topCount, 0, static_cast<int>(n)));
    std::vector<Place> places(n);
    const auto placeLine = [&](std::size_t from, std::size_t to, float startX, float y) {
        for (std::size_t j = from; j < to; ++j) {
            if (j == from) {
                places[j] = {startX, y};
                continue;
            }
            // After a label at x -340 with width 100, a mark goes to -240 and a word to -220.
            const float after = places[j - 1].x + widths[j - 1];
            places[j] = {isMark(tokens[j]) ? after : after + kGap, y};
        }
    };
    placeLine(0, top, groupWidth * -0.5f + kLineStart, kTopLineY);
    placeLine(top, n, groupWidth * -0.5f + bottomIndent, kBottomLineY);
    return places;
}

}  // namespace games::layout
