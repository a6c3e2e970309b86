/*
 * Answers how a tap key is handled: which game class it names, which arguments go with it and
 * which collider it uses. routeFor scans the constant rows here and then those of the families in
 * GameRegistry, and colliderFor builds on that lookup. The rows here are compile-time constants,
 * so pointers to them stay valid for the whole run.
 */
#include "shell/RoutingTable.h"

#include <array>

#include "shell/GameRegistry.h"

namespace shell {
namespace {

using enum RouteArgument;
using enum ColliderKind;

// Values follow the field order of Route. The last two are plain bools, drop and then burst, so
// swapping them still compiles: verbGame, with false and true, bursts and does not drop.
constexpr auto kRoutes = std::to_array<Route>({
    {"synAntonyms", "SynAntonyms", None, AnswerNumber, Box, false, false},
    {"multiply", "MultiplyGame", None, None, Box, true, false},
    {"digitalValue", "DigitalValues", None, None, Box, true, false},
    {"coinRecognition", "CoinRecognitionGame", None, None, Box, true, false},
    {"noteRecognition", "NoteRecognitionGame", None, None, Box, true, false},
    {"CoinCounting", "CoinCoutingGame", None, None, Box, true, false},
    {"NoteCounting", "NoteCoutingGame", None, None, Box, true, false},
    {"mathAddGame", "MathAddGame", None, None, Box, true, false},
    {"mathMissingAddGame", "MathAddMissingGame", None, None, Box, true, false},
    {"mathMinusGame", "MathMinusGame", None, None, Box, true, false},
    {"mathMissingMinusGame", "MathMiniusMissingGame", None, None, Box, true, false},
    {"oddNumberGame", "OddNumberGame", NumberBtn, NumberBtn, Circle, false, false},
    {"evenNumberGame", "EvenNumberGame", NumberBtn, NumberBtn, Circle, false, false},
    {"negativeNumberGame", "NegativeNumberGame", NumberBtn, NumberBtn, Circle, false, false},
    {"positiveNumberGame", "PositiveNumberGame", NumberBtn, NumberBtn, Circle, false, false},
    {"greaterNumberGame", "GreaterNumberGame", NumberBtn, NumberBtn, Circle, false, false},
    {"lessNumberGame", "LessNumberGame", NumberBtn, NumberBtn, Circle, false, false},
    {"tensesWord", "TensesWord", None, None, Box, true, false},
    {"tensesSentence", "TensesSentence", None, None, Box, true, false},
    {"verbGame", "VerbGame", NumberBtn, NumberBtn, Box, false, true},
    {"nounGame", "NounGame", NumberBtn, NumberBtn, Box, false, true},
    {"adjectiveGame", "AdjectiveGame", NumberBtn, NumberBtn, Box, false, true},
    {"whatTimeBasic", "WhatTimeBasic", None, None, Box, true, false},
    {"whatTimeHalfHour", "WhatTimeHalfHour", None, None, Box, true, false},
    {"whatTimeReads", "WhatTimeReads", None, None, Box, true, false},
    {"whatTimeHalfBasic", "WhatTimeHalfBasic", None, None, Box, true, false},
});

}  // namespace

std::span<const Route> routingTable() {
    return kRoutes;
}

const Route* routeFor(std::string_view tapKey) {
    for (const Route& r : kRoutes) {
        if (r.tapKey == tapKey) return &r;
    }
    // Reached only when no shell row matched, so a family row that repeats a shell key is never
    // returned. Among the families the first match wins.
    for (const GameFamily& family : GameRegistry::families()) {
        for (const Route& r : family.routes) {
            if (r.tapKey == tapKey) return &r;
        }
    }
    return nullptr;
}

ColliderKind colliderFor(std::string_view tapKey) {
    const Route* r = routeFor(tapKey);
    // routeFor gives nullptr for a key in no row, so the pointer is tested before its collider is
    // read.
    return r ? r->collider : ColliderKind::Box;
}

}  // namespace shell
