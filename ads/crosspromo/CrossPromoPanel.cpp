/*
 * Builds the whole panel once, as widgets without pictures, and stores references to them in the
 * CanvasCrossPromo component, which fills and drives them later. Control comes back the other way:
 * each tappable widget holds a reference to that component and calls one of its methods. The
 * component is therefore created before the widgets. The panel's canvas and the opening button are
 * hidden as the last steps, so the scene starts with neither showing.
 */
#include "ads/crosspromo/CrossPromoPanel.h"

#include <string>

#include "ads/crosspromo/CanvasCrossPromo.h"
#include "platform/core/Config.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "shell/gate/ParentGatePanel.h"
#include "shell/menus/ScreenBuilder.h"

namespace ads {
namespace {

using shell::screen::addButton;
using shell::screen::addImage;

// An image widget with no picture yet (the catalogue's picture comes when the panel fills).
engine::UiImage& emptyImage(engine::World& world, engine::GameObject& parent, std::string name,
                            engine::Vec2 position, engine::Vec2 size, int order) {
    engine::GameObject& o = addImage(world, parent, std::move(name), position, size, nullptr);
    // Relies on addImage having put a UiImage on the new object.
    auto* image = o.getComponent<engine::UiImage>();
    image->setSortingOrder(order);
    return *image;
}

// The same, tappable.
template <class F>
engine::UiImage& emptyButton(engine::World& world, engine::GameObject& parent, std::string name,
                             engine::Vec2 position, engine::Vec2 size, int order,
                             engine::Ref<CanvasCrossPromo> panel, F action) {
    engine::UiImage& image = emptyImage(world, parent, std::move(name), position, size, order);
    // The lambda outlives this call, so it keeps its own copies of the reference and the action.
    // The reference is resolved at each tap, and a tap does nothing when the component can no
    // longer be reached.
    image.gameObject().addComponent<engine::UiButton>().onClick = [panel, action] {
        if (CanvasCrossPromo* p = panel.get()) action(*p);
    };
    return image;
}

}  // namespace

CanvasCrossPromo& CrossPromoPanel::build(engine::World& world, engine::GameObject& buttonParent,
                                         engine::Vec2 buttonPosition) {
    // A scene that already has an object of this name keeps its gate; a second one is not built.
    if (!world.find("ParentGate")) shell::ParentGatePanel::build(world);

    engine::GameObject& owner = world.createObject("CrossPromo");
    auto& promo = owner.addComponent<CanvasCrossPromo>();
    // Without a configured address this is the empty string, while the app key below falls back to
    // a built-in default.
    promo.url = engine::Config::get(CanvasCrossPromo::kUrlKey, "");
    promo.AppID = engine::Config::get(CanvasCrossPromo::kAppIdKey, CanvasCrossPromo::kDefaultAppId);
    const engine::Ref<CanvasCrossPromo> ref = engine::refTo(&promo);

    engine::GameObject& canvas =
        shell::screen::addCanvas(world, "CrossPromoCanvas", kCanvasOrder, kCanvasDepth);
    engine::GameObject& panel = world.createObject("CrossPromoPanel", &canvas);
    promo.CrossPromoCanvas = canvas.ref();

    // Covers the whole screen, so no tap reaches the menu behind the open panel.
    engine::UiImage& background =
        emptyImage(world, panel, "Background", {512, 384}, {1024, 768}, 0);
    // A button with no action set: it takes the tap and nothing follows. Its order of 0 keeps it
    // beneath the other widgets, which use 1 to 3.
    background.gameObject().addComponent<engine::UiButton>();
    promo.Background = engine::refTo(&background);
    promo.Header = engine::refTo(&emptyImage(world, panel, "Header", {512, 712}, {560, 80}, 1));
    promo.closebtn =
        engine::refTo(&emptyButton(world, panel, "CloseButton", {966, 712}, {80, 80}, 2, ref,
                                   [](CanvasCrossPromo& p) { p.OnDestroyClose(); }));
    // Shared by the featured picture and its download button, so both open the same promotion.
    auto openFeatured = [](CanvasCrossPromo& p) {
        p.pressBtnLink(CrossPromoCatalogue::kFeaturedLink);
    };
    promo.MainHeadline = engine::refTo(
        &emptyButton(world, panel, "MainHeadline", {392, 566}, {640, 180}, 1, ref, openFeatured));
    promo.MainDownLoadBtn = engine::refTo(
        &emptyButton(world, panel, "MainDownLoadBtn", {842, 566}, {220, 90}, 1, ref, openFeatured));
    promo.WhiteLine =
        engine::refTo(&emptyImage(world, panel, "WhiteLine", {512, 428}, {1024, 56}, 1));
    promo.WhiteLineText =
        engine::refTo(&emptyImage(world, panel, "WhiteLineText", {512, 428}, {400, 48}, 2));

    // Six tiles to a row, 160 apart and 150 wide, which leaves gaps of 10; the centres run from x
    // = 112 to x = 912. Tile 7 is the second of the lower row: 7 % 6 = 1 gives x = 272, and y is
    // 115. Its link number is 8 + 2 * 7 + 1 = 23, matching the icon key "image23app9".
    for (int j = 0; j < CrossPromoCatalogue::kTileCount; ++j) {
        const auto index = static_cast<std::size_t>(j);
        const engine::Vec2 centre{112.0f + 160.0f * static_cast<float>(j % 6),
                                  j < 6 ? 305.0f : 115.0f};
        const int n = CrossPromoCatalogue::tileLinkNumber(j);
        // The link number is captured by value, so each tile keeps its own after the loop moves
        // on.
        engine::UiImage& tile =
            emptyButton(world, panel, "Tile" + std::to_string(j), centre, {150, 176}, 1, ref,
                        [n](CanvasCrossPromo& p) { p.pressBtnLink(n); });
        promo.Iconbg.at(index) = engine::refTo(&tile);
        // Icon and name are children of the tile, placed relative to its middle: the icon slightly
        // above, the name near the lower edge. Their higher orders draw them over the tile's
        // background.
        promo.Icon.at(index) =
            engine::refTo(&emptyImage(world, tile.gameObject(), "Icon", {0, 20}, {112, 112}, 2));
        engine::UiText& name = shell::screen::addText(world, tile.gameObject(), "Name", {0, -64},
                                                      "", 22.0f, shell::screen::kInk);
        name.setSortingOrder(3);
        promo.IconName.at(index) = engine::refTo(&name);
    }

    // Lives on the caller's canvas rather than the panel's, so hiding the panel does not hide it.
    // It is made without an action; the tap is attached by the next statement, which needs the
    // finished object.
    engine::GameObject& open = addButton(
        world, buttonParent, "MoreAppsButton", buttonPosition, {100, 103},
        shell::screen::pictureOr("ui/button-more-apps", 120, 124, {0.95f, 0.45f, 0.6f, 1}), {});
    shell::screen::onTap(open, promo, [](CanvasCrossPromo& p) { p.startShowing(); });
    promo.btnReady = open.ref();
    // Hidden until the panel is ready (the panel hides both again when it starts).
    open.setActive(false);
    canvas.setActive(false);
    return promo;
}

}  // namespace ads
