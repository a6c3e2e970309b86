/*
 * Turns pointer events into a rotation of the hand's pivot: the screen position becomes a world
 * offset, the offset an angle, the angle the pivot's z rotation. A release turns the hand once
 * more before HandSettingGame::checkAngle reads that rotation back. The games are looked up in
 * start(), so a release can be judged only after it has run.
 */
#include "games/clock_money/clocks/ClockHandScript.h"

#include "games/clock_money/clocks/HandAngles.h"
#include "games/clock_money/clocks/HandSettingGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "shell/GameRegistry.h"
#include "shell/menus/SceneObjects.h"

namespace games::clock_money {
namespace {

engine::Ref<HandSettingGame> gameOn(engine::GameObject* manager, std::string_view className) {
    if (!manager) return {};
    return engine::refTo(
        dynamic_cast<HandSettingGame*>(shell::GameRegistry::find(*manager, className)));
}

}  // namespace

void ClockHandScript::start() {
    engine::GameObject* manager = engine::world().find(shell::objects::kGameManager);
    gameManager_ = engine::refTo(manager);
    setHourHand_ = gameOn(manager, "SetHourHand");
    setMinute_ = gameOn(manager, "SetMinute");
}

void ClockHandScript::turnToPointer() {
    const engine::Vec2 screen = engine::PointerInput::get().screenPosition();
    const engine::CameraView view = engine::Camera::mainView();
    const engine::Vec3 pivot = transform().position();
    // The third value is the pivot's distance from the camera along z, so the unprojected point
    // falls in the pivot's plane.
    v3Pos_ = {screen.x, screen.y, pivot.z - view.position.z};
    v3Pos_ = view.screenToWorldPoint(v3Pos_) - pivot;
    fAngle_ = pointerAngle(v3Pos_.xy());
    // A pointer to the right (0) gives -90, one to the left (180) gives 90.
    transform().setLocalEulerAngles({0, 0, handRotationFor(fAngle_)});
}

void ClockHandScript::onPointerDown() {
    turnToPointer();
}

void ClockHandScript::onPointerDrag() {
    turnToPointer();
}

void ClockHandScript::onPointerUp() {
    engine::Log::write("sticker placed");
    turnToPointer();
    engine::Log::write(currentGame);
    // Stays null for another key, and the hand is then left unjudged.
    HandSettingGame* game = nullptr;
    if (currentGame == "setHourHand") game = setHourHand_.get();
    if (currentGame == "setMinute") game = setMinute_.get();
    if (game) game->checkAngle(&gameObject());
}

}  // namespace games::clock_money
