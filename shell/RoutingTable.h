#pragma once
// The one place where tap keys meet games: for each tap key of NewTouch, the game class it
// reaches, the argument its spinCorrect and wrongAnswer get, the collider a press switches off,
// whether a wrong object drops, and whether a right press bursts "blastfast" at the touch point.
#include <span>
#include <string_view>

namespace shell {

enum class RouteArgument { None, AnswerNumber, NumberBtn };
enum class ColliderKind { Box, Circle };

struct Route {
    std::string_view tapKey;
    std::string_view game;  // class name
    RouteArgument spinArgument;
    RouteArgument wrongArgument;
    ColliderKind collider;
    bool drop;   // a wrong object sinks by 6 units in 1 s
    bool burst;  // "blastfast" at the touch point on a right press
};

// The shell's tap keys, in table order.
std::span<const Route> routingTable();
// The row of a tap key (exact, case-sensitive) among the shell's rows and then the registered
// families' rows (GameFamily.h), or nullptr.
const Route* routeFor(std::string_view tapKey);
// The collider a press on an object with this tap key switches off (box for keys in no row).
ColliderKind colliderFor(std::string_view tapKey);

}  // namespace shell
