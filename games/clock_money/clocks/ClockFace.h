#pragma once
// The analogue clock of the six clock games: a face and two hands built from three pictures of
// the game's list (0 the hour hand, 1 the minute hand, 2 the face; hands drawn pointing up with
// the picture's centre as its pivot), the time rows the games draw from, and the hand angles.
//
// A hand angle is in degrees clockwise from 12. A hand is a pivot object at the clock centre
// with the hand picture as its child, raised half the picture's height so that its lower end
// sits on the centre; the pivot's local rotation about z is minus the hand angle (a positive
// rotation turns counter-clockwise on screen). Both hands lie 0.1 in front of the face.
//
// One-clock layout: the face and both pivots are children of the question's parent object.
// Three-clock layout: the pivots are children of the face, which is then shrunk to 0.6 about the
// centre (hands included); the caller attaches the face to its question's parent.
#include <array>
#include <optional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class SpriteList;
}  // namespace engine

namespace games::clock_money {

// One row of a game's time table: the hour (1 to 12) and the minute in minute steps (one step
// is 5 minutes of time and 30 degrees of the minute hand).
struct TimeRow {
    float hour = 0;
    float steps = 0;
};
using TimesArray = std::array<TimeRow, 12>;

// (1, 0) .. (12, 0): row r is (r + 1) o'clock.
inline constexpr TimesArray kWholeHours{{{1, 0},
                                         {2, 0},
                                         {3, 0},
                                         {4, 0},
                                         {5, 0},
                                         {6, 0},
                                         {7, 0},
                                         {8, 0},
                                         {9, 0},
                                         {10, 0},
                                         {11, 0},
                                         {12, 0}}};

inline constexpr float kDegreesPerMark = 30.0f;
inline constexpr float kHalfPastMinuteAngle = 180.0f;

// h o'clock (or h:mm): 30 x hour and 30 x steps.
inline float hourHandAngle(TimeRow row) {
    return kDegreesPerMark * row.hour;
}
inline float minuteHandAngle(TimeRow row) {
    return kDegreesPerMark * row.steps;
}
// Half past the row's hour: the hour hand half-way on to the next mark.
inline float halfPastHourAngle(TimeRow row) {
    return kDegreesPerMark * row.hour + 15.0f;
}

// Picture indices of a clock game's list.
inline constexpr std::size_t kHourHandPicture = 0;
inline constexpr std::size_t kMinuteHandPicture = 1;
inline constexpr std::size_t kFacePicture = 2;

inline constexpr float kHandDepth = -0.1f;
inline constexpr engine::Vec3 kHourHandScale{1, 1, 1};
inline constexpr engine::Vec3 kMinuteHandScale{1, 0.8f, 0};

inline constexpr engine::Vec2 kOneClockCentre{5.01f, 4.5f};
inline constexpr std::array<engine::Vec2, 3> kThreeClockCentres{{{2.6f, 5}, {5.12f, 3}, {7.6f, 5}}};
inline constexpr float kThreeClockScale = 0.6f;

enum class ClockLayout { OneClock, ThreeClocks };

struct ClockHand {
    engine::Ref<engine::GameObject> pivot;
    engine::Ref<engine::GameObject> picture;
};

struct ClockParts {
    engine::Ref<engine::GameObject> face;
    ClockHand hour;
    ClockHand minute;
};

// Builds one hand: pivot `pivotName` at `centre` (depth kHandDepth) turned to `angle`, picture
// `pictureName` showing picture `index` of the list at local scale `scale`, the pivot attached
// to `holder`. Null (logged) when the list has no such picture.
std::optional<ClockHand> buildHand(const engine::SpriteList& pictures, std::size_t index,
                                   const std::string& pivotName, const std::string& pictureName,
                                   engine::Vec2 centre, float angle, engine::Vec3 scale,
                                   engine::GameObject& holder);

// Builds the face `faceName` with both hands. In the one-clock layout `questionParent` holds
// the face and the pivots and must be given; in the three-clock layout it is not used. Null
// (logged, with the objects made so far removed) when a picture or the parent is missing.
std::optional<ClockParts> buildClock(const engine::SpriteList& pictures,
                                     const std::string& faceName, engine::Vec2 centre,
                                     float hourAngle, float minuteAngle, ClockLayout layout,
                                     engine::GameObject* questionParent);

// Why the list cannot draw a clock ("no picture 2 in a list of 2"), or nothing when it can.
std::optional<std::string> missingClockPicture(const engine::SpriteList& pictures);

// The angle a hand shows, read back from its pivot's local rotation, in [0, 360).
float shownHandAngle(const engine::GameObject& pivot);

}  // namespace games::clock_money
