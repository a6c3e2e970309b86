#pragma once
// The one place where categories meet games: for each category of the level screen, the range
// a game is drawn from (both ends included) and the game class chosen by the drawn value.
// Categories 0 and 13 are play-all mode, which first draws a category from 1 to 12.
#include <span>
#include <string_view>
#include <vector>

namespace shell {

struct GameByDraw {
    int from;  // drawn values from..to (both included) choose the game
    int to;
    std::string_view game;  // class name
};

struct CategoryRow {
    int category;
    std::string_view meaning;
    bool draws;   // false: the row has one game and takes no draw
    int drawMin;  // both included
    int drawMax;
    std::span<const GameByDraw> games;
};

inline constexpr int kFirstCategory = 1;
inline constexpr int kLastCategory = 12;

// The shell's rows, for categories 1 to 12, in category order.
std::span<const CategoryRow> categoryTable();
// The row of a category: the shell's for 1 to 12, otherwise one a registered family brought
// (GameFamily.h); nullptr for play-all values and categories in no row.
const CategoryRow* categoryRow(int category);
// Every game the rows name, once each: the shell's rows in order, then the families' rows.
std::vector<std::string_view> categoryGames();
// The game chosen by a drawn value (or the only game of a row without a draw); empty when the
// value is outside the row's range.
std::string_view gameForDraw(const CategoryRow& row, int drawn);
// 0 (nothing chosen yet) and 13 play every category.
constexpr bool isPlayAll(int category) {
    return category == 0 || category == 13;
}

}  // namespace shell
