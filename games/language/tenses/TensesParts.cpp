/*
 * Finds, hides and shows the game board, and makes, colours and checks the objects a question is
 * built from. The board's reference belongs to the caller: hideBoard fills it and showBoard later
 * reads it to bring the same board back. Objects that are absent are passed over, and a failed
 * instantiation comes back as null.
 */
#include "games/language/tenses/TensesParts.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "shell/menus/SceneObjects.h"

namespace games::tenses {

void hideBoard(engine::Ref<engine::GameObject>& board) {
    // An open question keeps the board hidden, and find sees active objects only: the board
    // found before stands in.
    if (engine::GameObject* found = engine::world().find(shell::objects::kGameboard)) {
        board = engine::refTo(found);
    }
    // With no board found now or before, there is nothing to hide and the call does nothing.
    if (engine::GameObject* b = board.get()) b->setActive(false);
}

void showBoard(const engine::Ref<engine::GameObject>& board) {
    if (engine::GameObject* b = board.get()) b->setActive(true);
}

engine::GameObject* instantiateLabelled(const std::string& templateName, engine::Vec3 at) {
    engine::GameObject* object = engine::world().instantiate(templateName, at);
    if (object && !labelOf(*object)) {
        // The unlabelled instance is destroyed here, since the caller gets only null and could not
        // remove it.
        engine::world().destroy(*object);
        return nullptr;
    }
    return object;
}

void tint(engine::GameObject& object, engine::Color color) {
    if (auto* sprite = object.getComponent<engine::SpriteRenderer>()) sprite->setColor(color);
    if (auto* label = labelOf(object)) label->setColor(color);
}

void switchColliderOff(engine::GameObject* object) {
    if (!object) return;
    if (auto* box = object->getComponent<engine::BoxCollider2D>()) box->setEnabled(false);
}

std::string missingTemplates(const std::string& text, const std::string& button) {
    std::string missing;
    for (const std::string* name : {&text, &button}) {
        // Each name brings its own leading space: with A and B both missing, the result is "no
        // template 'A' 'B'".
        if (!engine::World::hasTemplate(*name)) missing += " '" + *name + "'";
    }
    return missing.empty() ? missing : "no template" + missing;
}

void adopt(engine::GameObject& object, engine::GameObject* parent) {
    if (parent) object.transform().setParent(&parent->transform());
}

}  // namespace games::tenses
