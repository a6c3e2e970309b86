/*
 * Registers the sticker prefabs with the World. Each registered template is a small function that
 * runs buildSticker() on the root it is given, so the stickers differ in name and picture and in
 * nothing else. The list in pictureNames() drives the loop in registerAll(), and templateName()
 * turns each entry into the last part of its prefab name.
 */
#include "shell/stickers/StickerTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/drag/DragScript.h"
#include "shell/menus/ScreenBuilder.h"

namespace shell {
namespace {

constexpr int kPicturePixels = 160;

void buildSticker(engine::GameObject& root, const std::string& pictureName) {
    root.transform().setLocalScale({StickerTemplates::kScale, StickerTemplates::kScale, 1.0f});
    auto& renderer = root.addComponent<engine::SpriteRenderer>(
        screen::pictureOr(pictureName, kPicturePixels, kPicturePixels, {1.0f, 0.8f, 0.3f, 1.0f}));
    renderer.setSortingOrder(StickerTemplates::kSortingOrder);
    auto& collider = root.addComponent<engine::BoxCollider2D>();
    const float side = static_cast<float>(kPicturePixels) / engine::Sprite::kPixelsPerUnit;
    // The side is the full 160 px in world units; kScale is set on the transform alone and is not
    // multiplied in here.
    collider.size = {side, side};
    root.addComponent<DragScript>();
}

}  // namespace

const std::vector<std::string>& StickerTemplates::pictureNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = {
        "stars/star",
        "stickers/sticker-butterfly",
        "stickers/sticker-cupcake",
        "stickers/sticker-flower",
        "stickers/sticker-heart",
        "stickers/sticker-ladybird",
        "stickers/sticker-rainbow",
        "stickers/sticker-rocket",
        "stickers/sticker-sunshine",
    };
    return names;
}

std::string StickerTemplates::templateName(const std::string& pictureName) {
    // Cuts after the last slash: "stars/star" gives "star", and a name without a slash comes back
    // whole.
    const std::size_t slash = pictureName.rfind('/');
    return slash == std::string::npos ? pictureName : pictureName.substr(slash + 1);
}

void StickerTemplates::registerAll() {
    // The offered sticker shows the first picture of the list until it is given its own.
    engine::World::registerTemplate(kStickerPrefab, [](engine::GameObject& root) {
        buildSticker(root, pictureNames().front());
    });
    for (const std::string& picture : pictureNames()) {
        // Groups are dropped from the name, so two pictures with the same last part would ask for
        // the same template name.
        engine::World::registerTemplate(
            std::string(kPrefix) + templateName(picture),
            [picture](engine::GameObject& root) { buildSticker(root, picture); });
    }
}

}  // namespace shell
