#pragma once
// The scripted player's walk through the menus, for `--autoplay` runs that start where a child
// starts, at the menu: Play, a category, a while of questions (the game scene's Autoplayer
// answers them), home, another category; every other game a visit to the menu, which takes in
// turn the settings (the parent gate asked twice, with a wrong year and then a right one, and
// the credits), the stats screen and the sticker screen. The categories come in turn, every one
// of the category table (the shell's 1 to 12, then the families'), then play-all 13 and 0.
//
// Every press goes where the button is drawn, through the real pointer. A press that reaches
// another object or nothing is logged as "autoplay: a press on X reached Y", and a scene in
// which it finds nothing to press for stuckSeconds as "autoplay: stuck in SCENE"; the soak fails
// on both. A full-screen advert is closed by its close control first, as a grown-up would.
// The object carrying it is kept across scene loads.
#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class World;
}

namespace shell {

class MenuTour : public engine::Component {
  public:
    float thinkSeconds = 1.5f;
    // Game time spent answering questions before the home button.
    float gameSeconds = 150.0f;
    float stuckSeconds = 40.0f;
    // Years typed into the parent gate: first refused, then accepted.
    std::string wrongYear = "2024";
    std::string rightYear = "1980";

    // Makes the kept object "MenuTour" that carries the tour.
    static void start(engine::World& world);

    void update() override;

  private:
    // The button to press now in the current scene, or null when there is nothing to do yet.
    engine::GameObject* chooseButton(const std::string& scene, double now);
    engine::GameObject* menuButton();
    engine::GameObject* settingsButton();
    engine::GameObject* gateButton(bool& typed);
    void pressDrawn(engine::GameObject& button);

    enum class Outing { Play, Settings, Stats, Stickers };
    Outing outing_ = Outing::Play;
    int outingCount_ = 0;
    // Categories pressed so far.
    std::size_t toured_ = 0;
    bool toMenu_ = false;
    int settingStep_ = 0;

    std::string scene_;
    double sceneSince_ = 0;
    double lastPressAt_ = 0;
    double nextThinkAt_ = 0;
    bool pressed_ = false;
    bool stuckSaid_ = false;
    engine::Ref<engine::GameObject> aimed_;
    engine::Vec2 pressedAt_{};
};

}  // namespace shell
