/*
 * Fills each SpellingGame on the manager object with its word pictures, interface pictures and the
 * two letter sets.
 */
#include "games/language/spelling/SpellingContent.h"

#include <string>

#include "games/language/spelling/SpellingGame.h"
#include "games/language/spelling/SpellingLayout.h"
#include "platform/core/GameObject.h"
#include "platform/render/Resources.h"

namespace games {
namespace {

// Each letter adds one entry, in alphabetical order, so a letter's index is its distance from 'a':
// 'c' is entry 2.
engine::SpriteList letterPictures(const std::string& prefix) {
    engine::SpriteList list;
    for (char c = 'a'; c <= 'z'; ++c) {
        list.add(engine::pictureOr(prefix + c, 100, 100, {1.0f, 0.78f, 0.44f, 1.0f}));
    }
    return list;
}

}  // namespace

void setUpSpellingContent(engine::GameObject& gameManager) {
    for (SpellingGame* game : gameManager.getComponents<SpellingGame>()) {
        engine::SpriteList words;
        // A word without its picture is not asked: the child could not see what to spell.
        for (std::string_view word : spellingWords()) {
            if (auto picture = engine::Resources::loadSprite("spelling/" + std::string(word))) {
                words.add(std::move(picture));
            }
        }
        // The list is built apart and assigned whole, so a second call replaces the words instead
        // of adding to them.
        game->spriteList = std::move(words);
        // The order is fixed: entry 0 is the frame, 1 the letter slot, 2 the replay button.
        game->imageList = engine::SpriteList{
            engine::pictureOr("ui/frame", 260, 260, engine::Color::white()),
            engine::pictureOr("ui/letter-slot", 120, 120, {0.92f, 0.96f, 1.0f, 1.0f}),
            engine::pictureOr("ui/button-replay", 120, 124, {1.0f, 0.62f, 0.11f, 1.0f}),
        };
        game->lettersList = letterPictures("letters/ghost-");
        game->lettersDragList = letterPictures("letters/tile-");
    }
}

}  // namespace games
