#pragma once
// Where the spelling game puts things and how it judges a dropped letter tile. World units; slot
// i is letter i of the word, tile i carries letter i. The tables hold seven places, so a word has
// 1 to 7 letters.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace games {

inline constexpr std::size_t kMaxWordLetters = 7;

// x of letter slot i.
inline constexpr std::array<float, kMaxWordLetters> xPos{3.0f, 4.3f, 5.6f, 6.9f, 8.2f, 9.5f, 10.8f};
// x of the home position of letter tile i.
inline constexpr std::array<float, kMaxWordLetters> xPosRan{3.9f, 5.46f, 3.74f, 5.26f,
                                                            2.2f, 1.84f, 3.48f};
// y of the home position of letter tile i, less 0.5.
inline constexpr std::array<float, kMaxWordLetters> yPosRan{2.94f, 3.76f, 4.34f, 5.62f,
                                                            4.5f,  5.9f,  6.0f};
inline constexpr float kSlotY = 2.2f;
// A tile counts as dropped on a slot strictly closer than this (x and y only).
inline constexpr float kDropRadius = 1.0f;

// The 57 words the game is built with; the pictures it is given say which are asked.
std::span<const std::string_view> spellingWords();

// Slot i at (xPos i, 2.2); tile i's home at (xPosRan i, yPosRan i + 0.5, -1). Checked access.
engine::Vec3 slotPosition(std::size_t i);
engine::Vec3 tileHome(std::size_t i);

// The width of the screen's reference frame, and half the width of a slot background as the
// game shows it (a 1.2-unit picture at scale 0.8).
inline constexpr float kScreenWidth = 10.24f;
inline constexpr float kSlotHalfWidth = 0.48f;
// The slots that lie wholly on the screen: the first six (the seventh, at x 10.8, would not).
inline constexpr std::size_t kLettersOnScreen = [] {
    std::size_t n = 0;
    while (n < kMaxWordLetters && xPos[n] + kSlotHalfWidth <= kScreenWidth) ++n;
    return n;
}();

// A word the game can ask: 1 to kLettersOnScreen letters, each "a" to "z", so that every slot
// lies on the screen and every letter has its pictures.
bool fitsTheSlots(std::string_view word);

// The picture index of a letter: "a" 0 ... "z" 25, any other text 0.
int letterIndex(std::string_view letter);

// The verdict on tile `tile` released at `at`: the lowest-numbered slot closer than the drop
// radius decides; it is a right drop when its letter is the tile's letter and it is free,
// otherwise a wrong one. No slot in reach: none.
struct DropVerdict {
    enum class Kind { None, Right, Wrong };
    Kind kind = Kind::None;
    int slot = -1;
};
DropVerdict judgeDrop(std::string_view word, std::size_t tile, engine::Vec2 at,
                      std::span<const bool> slotFree);

}  // namespace games
