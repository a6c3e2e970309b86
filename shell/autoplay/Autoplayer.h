#pragma once
// The scripted player in the game scene. Every thinkSeconds of game time it makes one move as a
// child would, through the real pointer, pressing where the thing is DRAWN (the centre of its
// picture or text on screen), never only where a press is known to land:
//   - the moves the games offer (QuestionGame::childMoves: drags and taps of the drag games);
//   - otherwise a tap on an answer object (a NewTouch whose collider is on, drawn on screen, and
//     not under another answer object);
//   - with no answer to give, a press on the first button of a menu that stands between
//     questions (the equation games' level menu, the bubble games' score screen).
// It picks a right answer, or now and then (wrongChance) a wrong one first. A press that reaches
// another object than the one it was aimed at, or nothing, is logged as
// "autoplay: a press on X reached Y" (or "reached nothing"); the soak fails on that line.
// Every minute of game time it logs the live object count and the memory the game holds, for
// the soak's checks. It counts every question asked (GameDecider's question-fired event) and every answer whose
// press reached its object. Its choices come from a generator of its own, so the game's draws
// are the same with or without it.
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "shell/autoplay/ChildMove.h"

namespace shell {

class Autoplayer : public engine::Component {
  public:
    float thinkSeconds = 1.2f;
    float wrongChance = 0.25f;
    // Frames a drag takes from its press to its release.
    int dragFrames = 12;

    void onEnable() override;
    void onDisable() override;
    void update() override;

    // The point where the object is drawn, in world units: the centre of its picture, of its
    // text, of its UI rectangle, of a child's picture or text, of its collider, or its
    // position, in that order.
    static engine::Vec3 drawnCentre(const engine::GameObject& object);
    // That point on the screen, in pixels from the top left; whether it lies on the screen.
    static engine::Vec2 screenPointOf(const engine::GameObject& object);
    static bool drawnOnScreen(const engine::GameObject& object);

  private:
    // The moves a child could make now (the games' own first, else the taps on answers).
    std::vector<ChildMove> possibleMoves();
    bool pickMove(ChildMove& move);
    void press(const ChildMove& move, bool counts);
    void checkPress();

    enum class Phase { Thinking, Pressed, Dragging };
    Phase phase_ = Phase::Thinking;
    static constexpr double kCountEverySeconds = 60;
    double nextTapAt_ = 0;
    double nextCountAt_ = 0;
    ChildMove move_;
    bool counts_ = false;
    engine::Vec2 pressedAt_{};
    int dragStep_ = 0;
    int questionListener_ = 0;
    std::minstd_rand choices_{20240611u};
};

}  // namespace shell
