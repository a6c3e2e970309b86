/*
 * Decides swaps, order and the next helpful move from plain arrays of heights or sort keys,
 * without touching any card. The arrays are indexed by slot and include the two parked ones, which
 * the functions leave out of their decisions. AlphabetOrder gathers the arrays from its cards and
 * acts on the results.
 */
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

// Both comparisons are strict, so a card level with its neighbour stays put. After a swap the
// neighbour lies on the other side of the dragged card, so the same height does not swap them
// back.
std::optional<int> passedNeighbour(const std::array<float, kCardSlots>& cardY, int slot) {
    if (slot < kFirstVisibleSlot || slot > kLastVisibleSlot) return std::nullopt;
    const float y = cardY[static_cast<std::size_t>(slot)];
    if (slot > kFirstVisibleSlot && y > cardY[static_cast<std::size_t>(slot - 1)]) return slot - 1;
    if (slot < kLastVisibleSlot && y < cardY[static_cast<std::size_t>(slot + 1)]) return slot + 1;
    return std::nullopt;
}

bool visibleInOrder(const std::array<int, kCardSlots>& sortNumBySlot) {
    for (int s = kFirstVisibleSlot; s < kLastVisibleSlot; ++s) {
        // Equal keys count as out of order, so two visible cards with the same initial could never
        // be solved.
        if (sortNumBySlot[static_cast<std::size_t>(s)] >=
            sortNumBySlot[static_cast<std::size_t>(s + 1)]) {
            return false;
        }
    }
    return true;
}

// For "slow pull easy apple increase" the keys are 18, 15, 4, 0, 8. The longest run found is 4, 8,
// so "slow" is the first card outside it; both run cards sort before it, which gives place 4 and
// the move from slot 1 to slot 5.
std::optional<CardMove> nextMoveTowardsOrder(const std::array<int, kCardSlots>& sortNumBySlot) {
    if (visibleInOrder(sortNumBySlot)) return std::nullopt;
    constexpr int kFirst = kFirstVisibleSlot;
    constexpr int kCount = kLastVisibleSlot - kFirstVisibleSlot + 1;
    const auto key = [&](int i) { return sortNumBySlot[static_cast<std::size_t>(kFirst + i)]; };
    // The longest strictly rising run (not necessarily side by side), by its last card.
    std::array<int, kCount> runLength{};
    std::array<int, kCount> before{};
    int best = 0;
    for (int i = 0; i < kCount; ++i) {
        runLength[static_cast<std::size_t>(i)] = 1;
        before[static_cast<std::size_t>(i)] = -1;
        for (int j = 0; j < i; ++j) {
            if (key(j) < key(i) && runLength[static_cast<std::size_t>(j)] + 1 >
                                       runLength[static_cast<std::size_t>(i)]) {
                runLength[static_cast<std::size_t>(i)] = runLength[static_cast<std::size_t>(j)] + 1;
                before[static_cast<std::size_t>(i)] = j;
            }
        }
        if (runLength[static_cast<std::size_t>(i)] > runLength[static_cast<std::size_t>(best)]) {
            best = i;
        }
    }
    std::array<bool, kCount> inRun{};
    for (int i = best; i >= 0; i = before[static_cast<std::size_t>(i)]) {
        inRun[static_cast<std::size_t>(i)] = true;
    }
    for (int t = 0; t < kCount; ++t) {
        if (inRun[static_cast<std::size_t>(t)]) continue;
        // Its place among the other four: right after the last card of the run that comes
        // before it, so that the run grows by one.
        int place = 0;
        int among = 0;
        for (int i = 0; i < kCount; ++i) {
            if (i == t) continue;
            ++among;
            if (inRun[static_cast<std::size_t>(i)] && key(i) < key(t)) place = among;
        }
        // With different keys a card outside the run is never already in place, or the run could
        // have been longer. Equal keys can cause that, and if no card can move the result is
        // empty.
        if (place != t) return CardMove{kFirst + t, kFirst + place};
    }
    return std::nullopt;
}

}  // namespace games::alphabet
