/*
 * Turns slot and tile numbers into positions, and the point where a tile was released into a
 * verdict. The functions keep no state: which slots are free comes in from the caller. Positions
 * use checked access, so an index of 7 or more throws instead of reading past the tables.
 */
#include "games/language/spelling/SpellingLayout.h"

namespace games {
namespace {

constexpr std::array<std::string_view, 57> kWords{
    "apple", "ball", "bag",  "bed",   "bee",    "bell", "bird",   "boat",  "book",   "box",
    "bread", "bus",  "cake", "car",   "carrot", "cat",  "chair",  "clock", "cloud",  "cow",
    "crab",  "cup",  "dog",  "door",  "drum",   "duck", "egg",    "fish",  "flower", "fox",
    "frog",  "hand", "hat",  "house", "key",    "kite", "lamp",   "leaf",  "lemon",  "moon",
    "mouse", "owl",  "pear", "pen",   "pig",    "ring", "rocket", "shoe",  "snail",  "snake",
    "sock",  "star", "sun",  "tent",  "train",  "tree", "whale",
};

}  // namespace

std::span<const std::string_view> spellingWords() {
    return kWords;
}

engine::Vec3 slotPosition(std::size_t i) {
    return {xPos.at(i), kSlotY, 0};
}

// The lowest home, tile 0's, is at y 3.44, which is 1.24 above the slots and so outside
// kDropRadius.
engine::Vec3 tileHome(std::size_t i) {
    return {xPosRan.at(i), yPosRan.at(i) + 0.5f, -1};
}

bool fitsTheSlots(std::string_view word) {
    if (word.empty() || word.size() > kLettersOnScreen) return false;
    for (char c : word) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

int letterIndex(std::string_view letter) {
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'z') return 0;
    return letter[0] - 'a';
}

DropVerdict judgeDrop(std::string_view word, std::size_t tile, engine::Vec2 at,
                      std::span<const bool> slotFree) {
    if (tile >= word.size()) return {};
    // Slots are 1.3 apart and the radius is 1, so two can be in reach: level with the slots at x
    // 3.7, slots 0 and 1 are 0.7 and 0.6 away, and slot 0 decides.
    for (std::size_t i = 0; i < word.size() && i < kMaxWordLetters; ++i) {
        const engine::Vec3 slot = slotPosition(i);
        if ((slot.xy() - at).length() >= kDropRadius) continue;
        const bool free = i < slotFree.size() && slotFree[i];
        const bool right = word[i] == word[tile] && free;
        return {right ? DropVerdict::Kind::Right : DropVerdict::Kind::Wrong, static_cast<int>(i)};
    }
    return {};
}

}  // namespace games
