/*
 * Picks each category's picture, writes the meaning on tiles that have none of their own, and
 * works out a grid that fits all the pictures. The picture and the label both depend on
 * hasOwnPicture, so a tile is labelled exactly when the plain one was chosen. The grid settles its
 * columns, rows and scale once, and offsets are then computed from them.
 */
#include "scenes/CategoryPictures.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/render/Resources.h"
#include "platform/render/UiText.h"
#include "shell/menus/ScreenBuilder.h"

namespace scenes {
namespace {

constexpr std::string_view kPlainTile = "categories/category";
constexpr engine::Color kTileColor{0.11f, 0.4f, 0.71f, 1};

std::string ownPictureName(int category) {
    return "categories/category-" + std::to_string(category);
}

// The shell's categories and play-all always have their pictures; a family's is looked for.
bool isFamilyCategory(int category) {
    return !shell::isPlayAll(category) &&
           (category < 1 || category > static_cast<int>(shell::categoryTable().size()));
}

}  // namespace

bool hasOwnPicture(int category) {
    if (!isFamilyCategory(category)) return true;
    const std::string base = engine::Resources::path("pictures/" + ownPictureName(category));
    std::error_code ec;
    // With the error code, a failed lookup counts as no picture instead of throwing.
    return std::filesystem::exists(base + ".png", ec) || std::filesystem::exists(base + ".svg", ec);
}

std::shared_ptr<engine::Sprite> categoryPicture(int category) {
    if (!hasOwnPicture(category)) return engine::pictureOr(kPlainTile, 180, 180, kTileColor);
    return engine::pictureOr(ownPictureName(category), 180, 180, {0.4f, 0.6f, 0.95f, 1});
}

void labelPlainTile(engine::World& world, engine::GameObject& picture,
                    const shell::CategoryChoice& choice, float size) {
    if (hasOwnPicture(choice.category)) return;
    engine::UiText& label = shell::screen::addText(world, picture, "Label", {0, 0}, "", size * 0.2f,
                                                   shell::screen::kWhite);
    label.setSortingOrder(3);
    std::vector<std::string> words;
    for (std::size_t at = 0; at < choice.meaning.size();) {
        // Without a further blank, find gives npos; the clamp to the size makes this the last word
        // and ends the loop. Repeated blanks yield no empty words.
        const std::size_t end = std::min(choice.meaning.find(' ', at), choice.meaning.size());
        if (end > at) words.emplace_back(choice.meaning.substr(at, end - at));
        at = end + 1;
    }
    const float room = size * 0.8f;
    // The largest size at which the words, a line wherever the next one would not fit, stay
    // within the room.
    for (float font = size * 0.2f; font >= size * 0.08f; font -= 1.0f) {
        label.setFontSize(font);
        std::string lines;
        std::string line;
        for (const std::string& word : words) {
            const std::string longer = line.empty() ? word : line + " " + word;
            label.setText(longer);
            // The label itself measures each candidate line. A word too wide on its own still gets
            // a line, and the width test after the loop then forces a smaller font.
            if (!line.empty() && label.width() > room) {
                lines += line + "\n";
                line = word;
            } else {
                line = longer;
            }
        }
        label.setText(lines + line);
        if (label.width() <= room && label.height() <= room) return;
    }
}

// At least one picture is assumed, so columns_ is never zero when offset divides by it.
CategoryGrid::CategoryGrid(int count, int columns, int rows) : count_(std::max(count, 1)) {
    // The fewest rows at the largest scale.
    scale_ = 0;
    for (int c = 1; c <= count_; ++c) {
        const int r = (count_ + c - 1) / c;
        const float s = std::min({1.0f, static_cast<float>(columns) / static_cast<float>(c),
                                  static_cast<float>(rows) / static_cast<float>(r)});
        // On equal scales the later, wider grid wins, which gives fewer rows. With 16 pictures in
        // a 5 x 3 room, 5 columns need 4 rows (scale 0.75), while 6 columns need 3 (scale 0.83)
        // and are chosen.
        if (s >= scale_) {
            scale_ = s;
            columns_ = c;
            rows_ = r;
        }
    }
}

engine::Vec2 CategoryGrid::offset(int index, engine::Vec2 step) const {
    const int row = index / columns_;
    const int column = index % columns_;
    // The last row holds what is left: 14 pictures in 5 columns and 3 rows leave 4, so its first
    // one stands 1.5 steps left of the middle.
    const int inRow = row < rows_ - 1 ? columns_ : count_ - (rows_ - 1) * columns_;
    return {(static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * step.x * scale_,
            -static_cast<float>(row) * step.y * scale_};
}

}  // namespace scenes
