#pragma once
// A test manager (not the "GameManager" scene object of the game scene). The first one becomes
// the instance and is kept across scene loads; a later one removes its own object. At start it
// reseeds the random generator with 23, logs one draw, makes a test object
// "zuksNEWGAMEOBJECT" and writes "New Text" into the scene's "GUI Text".
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace shell {

class GameManager : public engine::Component {
  public:
    // The kept instance; made on an object "GameManagerObject" when there is none.
    static GameManager& Instance();

    void awake() override;
    void start() override;

    std::int32_t GameScore = 0;

  private:
    static engine::Ref<GameManager>& instance();

    engine::Ref<engine::GameObject> gText;
    std::int32_t randomValue = 0;
};

}  // namespace shell
