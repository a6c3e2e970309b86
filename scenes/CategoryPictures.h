#pragma once
// The categories as the level screen and the stats screen show them: one picture each, in rows
// that make room for as many categories as the category table has.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "shell/CategoryTable.h"

namespace engine {
class World;
}

namespace scenes {

// The picture of a category: "categories/category-N". A family's category without a picture
// of its own in the assets gets the plain tile "categories/category" (labelPlainTile writes its
// meaning on it).
std::shared_ptr<engine::Sprite> categoryPicture(int category);
bool hasOwnPicture(int category);

// When the category has no picture of its own: a white label "Label" under `picture`, its
// meaning broken into lines and sized to stay within the middle of the `size` pixels square.
void labelPlainTile(engine::World& world, engine::GameObject& picture,
                    const shell::CategoryChoice& choice, float size);

// `count` pictures in rows of `columns`, at most `rows` rows, at full size; more are placed at
// the size that keeps them within the same room, in as many columns as suits that best. Every
// row is full but the last, which is centred.
class CategoryGrid {
  public:
    CategoryGrid(int count, int columns, int rows);
    int rows() const { return rows_; }
    // 1 at full size, less when more categories than columns x rows share the room.
    float scale() const { return scale_; }
    // Where picture `index` stands from the middle of the top row, for steps of `step` pixels
    // at full size (y up).
    engine::Vec2 offset(int index, engine::Vec2 step) const;

  private:
    int count_;
    int columns_ = 1;
    int rows_ = 1;
    float scale_ = 1;
};

}  // namespace scenes
