#include "games/language/alphabet/CardColumn.h"

namespace games::alphabet {

const std::array<std::string_view, 26>& letters() {
    static constexpr std::array<std::string_view, 26> kLetters{
        "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
        "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    return kLetters;
}

int sortNumFor(std::string_view word) {
    if (word.empty()) return 0;
    char first = word.front();
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    const auto& all = letters();
    for (std::size_t j = 0; j < all.size(); ++j) {
        if (all[j].front() == first) return static_cast<int>(j);
    }
    return 0;
}

std::optional<int> passedNeighbour(const std::array<float, kCardSlots>& cardY, int slot) {
    constexpr int kLast = static_cast<int>(kCardSlots) - 1;
    if (slot < 0 || slot > kLast) return std::nullopt;
    const float y = cardY[static_cast<std::size_t>(slot)];
    if (slot > 0 && y > cardY[static_cast<std::size_t>(slot - 1)]) return slot - 1;
    if (slot < kLast && y < cardY[static_cast<std::size_t>(slot + 1)]) return slot + 1;
    return std::nullopt;
}

bool visibleInOrder(const std::array<int, kCardSlots>& sortNumBySlot) {
    for (int s = kFirstVisibleSlot; s < kLastVisibleSlot; ++s) {
        if (sortNumBySlot[static_cast<std::size_t>(s)] >=
            sortNumBySlot[static_cast<std::size_t>(s + 1)]) {
            return false;
        }
    }
    return true;
}

}  // namespace games::alphabet
