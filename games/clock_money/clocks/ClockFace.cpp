/*
 * Assembles a clock from a face and two hands, and reads a hand's angle back from its pivot.
 * `buildClock` checks the parent and all three pictures before it makes an object, then calls
 * `buildHand` once for each hand. Attaching an object to a parent keeps its place in the world, so
 * the order of placing, attaching, turning and scaling decides the result.
 */
#include "games/clock_money/clocks/ClockFace.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/SpriteList.h"
#include "platform/render/SpriteRenderer.h"

namespace games::clock_money {
namespace {

std::string noPicture(const engine::SpriteList& pictures, std::size_t index) {
    return "no picture " + std::to_string(index) + " in a list of " +
           std::to_string(pictures.size());
}

bool hasPicture(const engine::SpriteList& pictures, std::size_t index) {
    // The bounds test comes first, so `at` is not called with an index past the end; an empty
    // entry counts as missing too.
    if (index < pictures.size() && pictures.at(index)) return true;
    engine::Log::write("clock: " + noPicture(pictures, index));
    return false;
}

}  // namespace

std::optional<std::string> missingClockPicture(const engine::SpriteList& pictures) {
    // Reports the first gap in the order face, hour hand, minute hand, and leaves logging to the
    // caller.
    for (std::size_t index : {kFacePicture, kHourHandPicture, kMinuteHandPicture}) {
        if (index >= pictures.size() || !pictures.at(index)) return noPicture(pictures, index);
    }
    return std::nullopt;
}

std::optional<ClockHand> buildHand(const engine::SpriteList& pictures, std::size_t index,
                                   const std::string& pivotName, const std::string& pictureName,
                                   engine::Vec2 centre, float angle, engine::Vec3 scale,
                                   engine::GameObject& holder) {
    if (!hasPicture(pictures, index)) return std::nullopt;
    engine::World& w = engine::world();
    engine::GameObject& pivot = w.createObject(pivotName);
    engine::GameObject& picture = w.createObject(pictureName);
    const auto& sprite = pictures.at(index);
    picture.addComponent<engine::SpriteRenderer>(sprite);
    picture.transform().setLocalScale(scale);

    // Measured unturned at the origin, so the lower end lands on the centre.
    const float height = sprite->size().y * scale.y;
    // With a sprite 2 units high, a scale of 0.8 and a centre at y 4.5, the height is 1.6 and the
    // picture goes to y 5.3, so its lower end sits at 4.5.
    picture.transform().setPosition({centre.x, centre.y + 0.5f * height, kHandDepth});
    pivot.transform().setPosition({centre.x, centre.y, kHandDepth});
    picture.transform().setParent(&pivot.transform());
    // Turned only once the picture is its child, so the picture swings round the centre with it;
    // turned earlier, the pivot would leave the picture upright. Three o'clock has an hour angle
    // of 90 and gives -90 here.
    pivot.transform().setLocalEulerAngles({0, 0, -angle});
    pivot.transform().setParent(&holder.transform());
    return ClockHand{pivot.ref(), picture.ref()};
}

std::optional<ClockParts> buildClock(const engine::SpriteList& pictures,
                                     const std::string& faceName, engine::Vec2 centre,
                                     float hourAngle, float minuteAngle, ClockLayout layout,
                                     engine::GameObject* questionParent) {
    const bool oneClock = layout == ClockLayout::OneClock;
    if (oneClock && !questionParent) {
        engine::Log::write("clock: no parent for " + faceName);
        return std::nullopt;
    }
    if (!hasPicture(pictures, kFacePicture) || !hasPicture(pictures, kHourHandPicture) ||
        !hasPicture(pictures, kMinuteHandPicture)) {
        return std::nullopt;
    }
    engine::World& w = engine::world();
    engine::GameObject& face = w.createObject(faceName);
    face.addComponent<engine::SpriteRenderer>(pictures.at(kFacePicture));
    face.transform().setPosition({centre.x, centre.y, 0});
    if (oneClock) face.transform().setParent(&questionParent->transform());

    // The holder decides what moves the hands later: the question's object in the one-clock
    // layout, the face itself in the three-clock layout.
    engine::GameObject& holder = oneClock ? *questionParent : face;
    // The pictures were checked above, so both hands are built.
    auto hour = buildHand(pictures, kHourHandPicture, "Hour Hand", "Hour child", centre, hourAngle,
                          kHourHandScale, holder);
    auto minute = buildHand(pictures, kMinuteHandPicture, "minute Hand", "minute child", centre,
                            minuteAngle, kMinuteHandScale, holder);
    if (!hour || !minute) {
        w.destroy(face);
        return std::nullopt;
    }
    // Shrunk only after the hands are attached, so they shrink with the face; scaled before, it
    // would leave them at full size.
    if (!oneClock) face.transform().setLocalScale({kThreeClockScale, kThreeClockScale, 1});
    return ClockParts{face.ref(), *hour, *minute};
}

float shownHandAngle(const engine::GameObject& pivot) {
    // Undoes the minus sign set in `buildHand` and wraps the result: a stored -90 or its equal 270
    // both read as 90.
    return engine::normalizeDegrees(-pivot.transform().localEulerAngles().z);
}

}  // namespace games::clock_money
