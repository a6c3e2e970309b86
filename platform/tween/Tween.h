#pragma once
// The tweening facility: moves, rotates, scales and shakes an object over time, driven by a table
// of named parameters (TweenArgs; names in any case).
//
// Parameters:
//   "time"      seconds of one run (default 1); 0 completes at the next tween tick;
//   "delay"     seconds before the run starts (default 0); a delayed tween reads the object's
//               start values when its delay ends;
//   "easeType"  an ease by name (Ease.h; default "easeOutExpo"); an unknown name is logged once
//               and the default used;
//   "loopType"  "none" (default), "loop" (restart from the start values) or "pingPong" (run
//               forward, then back, and so on); a looping tween never completes;
//   "onComplete"        the name of a method to call when the tween completes: it is called on
//                       every component of the target that registered it
//                       (Component::registerMethod); none found is logged;
//   "onCompleteTarget"  the object that receives the call (default: the tweened object);
//   "oncompleteparams"  the call's argument (int, float, string or point; default none);
//   "x", "y", "z"       per-axis values, see each call; an axis left out is not animated;
//   "position"          moveTo / moveFrom: a world point (x, y, z override its axes);
//   "amount"            moveBy / rotateBy / shakePosition: a vector (x, y, z override it);
//   "scale"             scaleTo: a local scale (x, y, z override its axes).
//
// Any number of tweens may run on one object at once; each writes only its own axes, in the
// order the tweens were started. A tween ends silently, without its completion, when its object
// is destroyed or deactivated, or by stop(). Tweens advance in the world's animation phase on the
// game clock (TweenSystem).
#include "platform/core/Math.h"
#include "platform/tween/TweenArgs.h"

namespace engine {

class GameObject;

class Tween {
  public:
    // To a world position: "position" and/or "x", "y", "z".
    static void moveTo(GameObject& object, const TweenArgs& args);
    // From a world position back to where the object stands now: the object is placed at the
    // given axes at once and returns over the tween.
    static void moveFrom(GameObject& object, const TweenArgs& args);
    // By an amount along the object's own axes, relative to where it stands.
    static void moveBy(GameObject& object, const TweenArgs& args);
    // By an amount of whole turns about the object's own axes ("z" 2 = 720 degrees).
    static void rotateBy(GameObject& object, const TweenArgs& args);
    // To a local scale: "scale" and/or "x", "y", "z"; or just a target scale and a time.
    static void scaleTo(GameObject& object, const TweenArgs& args);
    static void scaleTo(GameObject& object, Vec3 scale, float time);
    // Shakes the position by random displacements up to "amount" (x, y, z) along the object's
    // own axes, fading out over the tween and ending where the shake began. Combines with moves.
    static void shakePosition(GameObject& object, const TweenArgs& args);

    // Ends every tween of this facility on the object, without completions. A shake takes its
    // displacement back.
    static void stop(GameObject& object);
    // The tweens of this facility running (or waiting for their delay) on the object.
    static int count(const GameObject& object);
};

}  // namespace engine
