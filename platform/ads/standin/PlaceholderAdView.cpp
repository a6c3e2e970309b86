#include "platform/ads/standin/PlaceholderAdView.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/UiAnchor.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiCover.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace engine::ads {
namespace {

// Above every canvas of the game, and nearer the camera than any of them.
constexpr int kBannerOrder = 900;
constexpr float kBannerDepth = -80.0f;
constexpr int kFullScreenOrder = 1000;
constexpr float kFullScreenDepth = -95.0f;

GameObject& canvas(World& world, const char* name, int order, float depth) {
    GameObject& root = world.createObject(name);
    auto& ui = root.addComponent<UiCanvas>();
    ui.setSortingOrder(order);
    ui.setDepth(depth);
    world.keepAcrossLoads(root);
    return root;
}

GameObject& panel(World& world, GameObject& parent, const char* name, Vec2 centre, Vec2 size,
                  Color color, int order) {
    GameObject& o = world.createObject(name, &parent);
    o.transform().setLocalPosition({centre.x, centre.y, 0});
    o.addComponent<UiRect>(size);
    o.addComponent<UiImage>(Sprite::solid(name, 4, 4, color)).setSortingOrder(order);
    return o;
}

void text(World& world, GameObject& parent, const char* name, Vec2 at, std::string line, float size,
          Color color, int order) {
    GameObject& o = world.createObject(name, &parent);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& label = o.addComponent<UiText>(std::move(line), size);
    label.setColor(color);
    label.setSortingOrder(order);
}

const Color kInk{0.12f, 0.12f, 0.16f, 1};
const Color kPaper{1.0f, 0.97f, 0.82f, 1};
const Color kFrame{0.35f, 0.35f, 0.42f, 1};

}  // namespace

Ref<GameObject> PlaceholderAdView::showBanner(const std::string& network) {
    World& world = World::current();
    GameObject& root = canvas(world, kBannerName, kBannerOrder, kBannerDepth);
    // On the window's bottom edge, where a banner view stands, whatever the window's shape:
    // the parts keep to the bottom, past the frame's margin below it.
    const Vec2 centre{512, kBannerHeight / 2};
    panel(world, root, "Frame", centre, {kBannerWidth + 4, kBannerHeight + 4}, kFrame, 0);
    panel(world, root, "Face", centre, {kBannerWidth, kBannerHeight}, kPaper, 1);
    text(world, root, "Label", centre, "Ad placeholder (" + network + ")", 22, kInk, 2);
    for (std::size_t i = 0; i < root.transform().childCount(); ++i) {
        root.transform().child(i)->gameObject().addComponent<UiAnchor>(Vec2{0, -1}, centre);
    }
    root.getComponent<UiCanvas>()->layout();
    return root.ref();
}

Ref<GameObject> PlaceholderAdView::showFullScreen(const std::string& network,
                                                  const std::string& kind,
                                                  std::function<void()> onClose) {
    World& world = World::current();
    GameObject& root = canvas(world, kFullScreenName, kFullScreenOrder, kFullScreenDepth);
    // The shade covers the whole window at every shape and takes every press that misses the
    // close control: a button without an action, whose collider follows the shade's size.
    GameObject& shade =
        panel(world, root, "Shade", {512, 384}, {1024, 768}, Color{0.1f, 0.1f, 0.14f, 0.92f}, 0);
    shade.addComponent<UiCover>(Vec2{1024, 768});
    root.getComponent<UiCanvas>()->layout();
    shade.addComponent<UiButton>();
    panel(world, root, "Card", {512, 384}, {720, 420}, kPaper, 1);
    text(world, root, "Title", {512, 470}, "Advert placeholder", 56, kInk, 2);
    text(world, root, "Kind", {512, 390}, "(" + network + " " + kind + ")", 36, kInk, 2);
    text(world, root, "Note", {512, 310}, "Not a real advert", 32, kFrame, 2);

    // In front of the shade, so a press on it reaches the close control.
    GameObject& close =
        panel(world, root, kCloseName, {940, 684}, {110, 110}, Color{0.85f, 0.2f, 0.2f, 1}, 3);
    close.transform().setLocalPosition({940, 684, -1});
    text(world, close, "X", {0, 4}, "X", 64, Color::white(), 4);
    Ref<GameObject> self = root.ref();
    close.addComponent<UiButton>().onClick = [self, onClose = std::move(onClose)]() mutable {
        remove(self);
        if (onClose) onClose();
    };
    return root.ref();
}

void PlaceholderAdView::remove(Ref<GameObject>& drawing) {
    if (GameObject* o = drawing.get()) {
        if (World* world = World::currentOrNull()) world->destroy(*o);
    }
    drawing = {};
}

}  // namespace engine::ads
