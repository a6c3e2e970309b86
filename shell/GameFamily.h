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
//
// The shell's tables hold the rows of the games that come with the application. A family whose
// games are new brings its own rows with it: the category its games are drawn in (a number above
// 13, as 1 to 12 are the shell's and 0 and 13 play-all; the command line, the level and stats
// screens, the mixed modes and the scripted player take it as they take the shell's), the tap
// keys that route to them and the prompt keys they queue. A row whose category, tap key or prompt
// key the shell's table or an earlier family already has is logged when the family is registered
// and never used.
#include <span>
#include <string_view>

#include "shell/CategoryTable.h"
#include "shell/PromptTable.h"
#include "shell/RoutingTable.h"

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
    // Rows of the category, routing and prompt tables for the family's own games.
    std::span<const CategoryRow> categories = {};
    std::span<const Route> routes = {};
    std::span<const PromptRow> prompts = {};
};

}  // namespace shell
