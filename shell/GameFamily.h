#pragma once
// A family of games: the game classes it registers and the content it sets on them. A family
// lives in its own folder under games/ and is one entry of the application's list of families
// (scenes/GameFamilies.cpp):
//
//   // games/numbers/bubbles/BubbleFamily.cpp
//   const shell::GameFamily& games::bubbleFamily() {
//       static const shell::GameFamily family{
//           .name = "bubbles",
//           .registerGames = [] {
//               shell::GameRegistry::add<EvenNumberGame>();
//               shell::GameRegistry::addShared<NumberScore>("NumberScore");
//           },
//           .setUpContent = setUpBubbleContent,
//       };
//       return family;
//   }
#include <string_view>

namespace engine {
class GameObject;
}

namespace shell {

struct GameFamily {
    // For the log and for replacing a family registered before.
    std::string_view name;
    // Registers the family's game classes and shared components with GameRegistry.
    void (*registerGames)() = nullptr;
    // Called by the game scene's builder once every registered component is on
    // "GameManager": registers the family's templates and sets its games' scene values.
    // Games missing from the object are skipped. May be empty.
    void (*setUpContent)(engine::GameObject& gameManager) = nullptr;
};

}  // namespace shell
