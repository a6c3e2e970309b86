#include "shell/autoplay/MenuTour.h"

#include <vector>

#include "platform/ads/standin/PlaceholderAdView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/render/UiInputField.h"
#include "shell/CategoryTable.h"
#include "shell/autoplay/Autoplayer.h"
#include "shell/menus/SceneNames.h"

namespace shell {
namespace {

// A button the child can press now: there, active, and drawn on the screen.
engine::GameObject* pressable(std::string_view name) {
    engine::GameObject* o = engine::world().find(name);
    if (!o || !o->activeInHierarchy() || o->isPendingDestroy()) return nullptr;
    return Autoplayer::drawnOnScreen(*o) ? o : nullptr;
}

bool gateOpen() {
    const engine::GameObject* panel = engine::world().find("ParentGatePanel");
    return panel && panel->activeInHierarchy();
}

// The close controls of full-screen adverts that stand over a scene.
constexpr const char* kCloseControls[] = {engine::ads::PlaceholderAdView::kCloseName};

}  // namespace

void MenuTour::start(engine::World& world) {
    engine::GameObject& o = world.createObject("MenuTour");
    o.addComponent<MenuTour>();
    world.keepAcrossLoads(o);
}

void MenuTour::pressDrawn(engine::GameObject& button) {
    aimed_ = button.ref();
    pressedAt_ = Autoplayer::screenPointOf(button);
    engine::PointerInput::get().press(pressedAt_);
    pressed_ = true;
}

engine::GameObject* MenuTour::menuButton() {
    const auto inGroup = [](const char* name) -> engine::GameObject* {
        // The info button brings the row of settings, stats and sticker buttons up first.
        if (engine::GameObject* b = pressable(name)) return b;
        return pressable("InfoButton");
    };
    switch (outing_) {
        case Outing::Play:
            return pressable("PlayButton");
        case Outing::Settings:
            return inGroup("SettingsButton");
        case Outing::Stats:
            return inGroup("StatsButton");
        case Outing::Stickers:
            return inGroup("StickerButton");
    }
    return nullptr;
}

engine::GameObject* MenuTour::gateButton(bool& typed) {
    engine::UiInputField* field = engine::UiInputField::focused();
    if (!field) return pressable("YearInput");
    if (field->text().empty()) {
        // The first gate of a visit is given a wrong year, the second a right one.
        engine::UiInputField::typeText(settingStep_ == 1 ? wrongYear : rightYear);
        typed = true;
        return nullptr;
    }
    return pressable("ConfirmButton");
}

engine::GameObject* MenuTour::settingsButton() {
    // 0: a link behind the gate, 1: the gate with a wrong year, 2: another link, 3: the gate
    // with a right year, 4: the credits, 5: back to the menu.
    if (gateOpen()) {
        bool typed = false;
        engine::GameObject* b = gateButton(typed);
        if (b && b->name() == "ConfirmButton") ++settingStep_;
        if (typed) lastPressAt_ = engine::world().clock().time();
        return b;
    }
    switch (settingStep_) {
        case 0:
        case 1:
            settingStep_ = 1;
            return pressable("Button-privacy");
        case 2:
        case 3:
            settingStep_ = 3;
            return pressable("Button-likeus");
        case 4:
            settingStep_ = 5;
            return pressable("Button-credits");
        default:
            settingStep_ = 0;
            return pressable("Button-close");
    }
}

engine::GameObject* MenuTour::chooseButton(const std::string& scene, double now) {
    for (const char* name : kCloseControls) {
        if (engine::GameObject* close = pressable(name)) return close;
    }
    if (scene == scenes::kMenuScreen) {
        engine::GameObject* b = menuButton();
        if (b && b->name() != "InfoButton") {
            // This outing starts; the next menu visit takes the next one.
            outing_ = Outing::Play;
            if (b->name() == "PlayButton") toMenu_ = false;
        }
        return b;
    }
    if (scene == scenes::kLevelScreen) {
        if (toMenu_) return pressable("HomeButton");
        // The level screen's order (play-all 0, the rows, play-all 13), from the first row on.
        const std::vector<CategoryChoice> choices = categoryChoices();
        const int category = choices[(toured_ + 1) % choices.size()].category;
        engine::GameObject* b = pressable("CategoryButton" + std::to_string(category));
        if (b) ++toured_;
        return b;
    }
    if (scene == scenes::kGameScene) {
        if (now - sceneSince_ < gameSeconds) {
            lastPressAt_ = now;  // the game scene's own player is busy
            return nullptr;
        }
        engine::GameObject* b = pressable("HomeButton");
        if (b) {
            // Every other game ends with a visit to the menu, each visit a different outing.
            toMenu_ = (++outingCount_ % 2) == 0;
            if (toMenu_) {
                constexpr Outing kOutings[] = {Outing::Settings, Outing::Stats, Outing::Stickers};
                outing_ = kOutings[(outingCount_ / 2) % 3];
            }
        }
        return b;
    }
    if (scene == scenes::kSettingScreen) return settingsButton();
    if (scene == scenes::kCreditScreen) return pressable("BackButton");
    // Stats, stickers, progress: home.
    return pressable("HomeButton");
}

void MenuTour::update() {
    engine::World& w = engine::world();
    engine::PointerInput& pointer = engine::PointerInput::get();
    const double now = w.clock().time();
    if (pressed_) {
        // The press went in at this frame's input step.
        const engine::GameObject* reached = pointer.pressedObject();
        const engine::GameObject* aimed = aimed_.get();
        if (aimed && reached != aimed) {
            engine::Log::write("autoplay: a press on '" + aimed->name() + "' reached " +
                               (reached ? "'" + reached->name() + "'" : std::string("nothing")));
        }
        pointer.release(pressedAt_);
        pressed_ = false;
        aimed_.reset();
        return;
    }
    if (w.sceneName() != scene_) {
        scene_ = w.sceneName();
        sceneSince_ = now;
        lastPressAt_ = now;
        stuckSaid_ = false;
        nextThinkAt_ = now + thinkSeconds;
    }
    if (now < nextThinkAt_ || pointer.isDown()) return;
    nextThinkAt_ = now + thinkSeconds;
    if (engine::GameObject* button = chooseButton(scene_, now)) {
        pressDrawn(*button);
        lastPressAt_ = now;
    } else if (!stuckSaid_ && now - lastPressAt_ > stuckSeconds) {
        engine::Log::write("autoplay: stuck in " + scene_);
        stuckSaid_ = true;
    }
}

}  // namespace shell
