#pragma once
// The category holder: keeps the category the child chose on the level screen across scene
// loads. A category of the category table (the shell's 1 to 12, a family's above 13) selects
// that category; 0 (nothing chosen yet) and 13 mean play-all mode.
//
// A single instance: the first holder created becomes Instance() and is kept across scene
// loads; a later copy removes its own object at creation and leaves the kept category alone.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace shell {

class MainAppManager : public engine::Component {
  public:
    // The kept holder, or nullptr when none exists. Creates nothing.
    static MainAppManager* Instance();
    // The kept holder; creates it on an object of its own when none exists (start-up, and a
    // game scene opened without the menus).
    static MainAppManager& getOrCreate();

    int getLevel() const { return levelNumber; }
    // Stores the category as given, without any check.
    void setLevel(int num) { levelNumber = num; }

    void awake() override;

    // The category. Every holder starts at 0.
    int levelNumber = 0;

  private:
    static engine::Ref<MainAppManager>& instanceSlot();
};

}  // namespace shell
