#pragma once
// The one place where categories meet games, and the one that says which categories exist: for
// each category, the range a game is drawn from (both ends included) and the game class chosen
// by the drawn value. The shell's rows are categories 1 to 12; a family of games may bring rows
// of its own (GameFamily.h), numbered above 13. Categories 0 and 13 are play-all mode, which
// first draws one of the categories with equal chance. The command line, the level screen, the
// mixed draw, the scripted player and the stats screen all read the categories from here.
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

// Play-all mode: 0 (nothing chosen yet) and 13.
inline constexpr int kPlayAllUnchosen = 0;
inline constexpr int kPlayAll = 13;
constexpr bool isPlayAll(int category) {
    return category == kPlayAllUnchosen || category == kPlayAll;
}

// The shell's own rows, for categories 1 to 12, in category order.
std::span<const CategoryRow> categoryTable();
// Every category there is: the shell's rows, then the rows of the registered families in the
// order the families were first added. A family's row is left out (and was logged when the
// family was added, GameRegistry::addFamily) when its number is not above 13 or an earlier row
// has it.
std::vector<const CategoryRow*> categoryRows();
// The row of a category in categoryRows(); nullptr for play-all values and categories in no row.
const CategoryRow* categoryRow(int category);

// A category a child can choose, as the level screen offers it.
struct CategoryChoice {
    int category;
    std::string_view meaning;  // "mixed" for play-all
};
inline constexpr std::string_view kPlayAllMeaning = "mixed";
// Play-all (0), every row of categoryRows(), play-all (13), in that order.
std::vector<CategoryChoice> categoryChoices();
// One of categoryChoices().
bool isCategory(int category);
// Every game the rows of categoryRows() name, once each, in their order.
std::vector<std::string_view> categoryGames();
// The game chosen by a drawn value (or the only game of a row without a draw); empty when the
// value is outside the row's range.
std::string_view gameForDraw(const CategoryRow& row, int drawn);

}  // namespace shell
