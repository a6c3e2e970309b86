/*
 * Turns named parameters into running tweens of position, rotation and scale. The public calls go
 * through start(), where a Reader checks the arguments and sorts them into Timing and Axes, and a
 * ParameterTween built from these is added to the TweenSystem. From then on advance() turns the
 * game clock into progress and apply() writes the result to the object's transform. Wrong or
 * unknown parameters are logged and left out, and the tween still starts. stop() and count()
 * recognise these tweens by their job type.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSystem.h"

namespace engine {
namespace {

// The kind decides the name of the vector parameter, the layer the job runs in, when start values
// are read and how apply() writes.
enum class Kind { MoveTo, MoveFrom, MoveBy, RotateBy, ScaleTo, Shake };
// With a time above 0, None is the one mode that finishes by itself; the other two run until the
// job is ended, so they do not reach their completion.
enum class Loop { None, Restart, PingPong };

const char* kindName(Kind k) {
    switch (k) {
        case Kind::MoveTo:
            return "moveTo";
        case Kind::MoveFrom:
            return "moveFrom";
        case Kind::MoveBy:
            return "moveBy";
        case Kind::RotateBy:
            return "rotateBy";
        case Kind::ScaleTo:
            return "scaleTo";
        case Kind::Shake:
            return "shakePosition";
    }
    return "tween";
}

// Gives a reference, so loops over 0 to 2 can both read and write a component; an index other than
// 0 or 1 means z.
float& axis(Vec3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

std::string lowered(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The settings every kind of tween shares.
struct Timing {
    // Seconds of one run, not counting the delay; a loop repeats this span without waiting again.
    float time = 1.0f;
    float delay = 0.0f;
    EaseFunction ease = Ease::standard();
    Loop loop = Loop::None;
    std::string method;
    // Kept apart from target so that a given target that has since been destroyed is told from no
    // target at all. complete() uses the tweened object only in the second case.
    bool hasTarget = false;
    Ref<GameObject> target;
    Value params;
};

// Axis values given by "position"/"amount" and "x", "y", "z".
struct Axes {
    // Tells an axis set to 0 from one left out, which the tween must not touch.
    std::array<bool, 3> given{false, false, false};
    Vec3 values;
    bool any() const { return given[0] || given[1] || given[2]; }
};

// Reads typed settings out of the arguments. An absent parameter gives the default silently; one
// of the wrong type is logged and then treated as absent. It holds references to the arguments and
// the object, so it must not outlive the start() call that makes it.
class Reader {
  public:
    Reader(const TweenArgs& args, Kind kind, const GameObject& object)
        : args_(args), kind_(kind), object_(object) {}

    float number(std::string_view name, float fallback) const {
        const TweenValue* v = args_.find(name);
        if (!v) return fallback;
        if (auto f = v->asFloat()) return *f;
        complain(name, "a number", *v);
        return fallback;
    }

    // The pointer leads into the arguments, so callers copy the text if they need it for longer.
    const std::string* text(std::string_view name) const {
        const TweenValue* v = args_.find(name);
        if (!v) return nullptr;
        if (const std::string* s = v->asString()) return s;
        complain(name, "a text", *v);
        return nullptr;
    }

    // The vector is read first and single axes then overwrite it: position (1, 2, 3) with y = 5
    // gives (1, 5, 3). With x = 4 alone, y and z stay not given.
    Axes axes(std::string_view vectorName) const {
        Axes a;
        if (const TweenValue* v = args_.find(vectorName)) {
            if (const Vec3* p = v->asVec3()) {
                a.values = *p;
                a.given = {true, true, true};
            } else {
                complain(vectorName, "a point", *v);
            }
        }
        static constexpr std::array<std::string_view, 3> kNames{"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            const TweenValue* v = args_.find(kNames[static_cast<std::size_t>(i)]);
            if (!v) continue;
            if (auto f = v->asFloat()) {
                axis(a.values, i) = *f;
                a.given[static_cast<std::size_t>(i)] = true;
            } else {
                complain(kNames[static_cast<std::size_t>(i)], "a number", *v);
            }
        }
        return a;
    }

    Timing timing() const {
        Timing t;
        // fmax returns the other operand for NaN, so NaN and negative numbers both become 0 here.
        // Infinity passes through and is set to 0 below.
        t.time = std::fmax(0.0f, number("time", 1.0f));
        t.delay = std::fmax(0.0f, number("delay", 0.0f));
        if (!std::isfinite(t.time)) t.time = 0.0f;
        if (!std::isfinite(t.delay)) t.delay = 0.0f;
        if (const std::string* ease = text("easeType")) {
            // An unknown name leaves the standard curve in place. The log key is in lower case, so
            // spellings that differ only in case share one log line.
            if (EaseFunction f = Ease::find(*ease)) {
                t.ease = f;
            } else if (TweenSystem::get().firstMention("ease:" + lowered(*ease))) {
                Log::write("Tween: unknown ease type '" + *ease + "'; using " +
                           std::string(Ease::kStandardName));
            }
        }
        if (const std::string* loop = text("loopType")) {
            const std::string l = lowered(*loop);
            if (l == "pingpong") {
                t.loop = Loop::PingPong;
            } else if (l == "loop") {
                // In the next test "none" is compared first, so this valid name is neither logged
                // nor recorded as mentioned.
                t.loop = Loop::Restart;
            } else if (l != "none" && TweenSystem::get().firstMention("loop:" + l)) {
                Log::write("Tween: unknown loop type '" + *loop + "'; no loop");
            }
        }
        if (const std::string* method = text("onComplete")) t.method = *method;
        if (const TweenValue* target = args_.find("onCompleteTarget")) {
            if (target->isObject()) {
                t.hasTarget = true;
                // std::get throws for another alternative, which is why isObject() is tested
                // first.
                t.target = std::get<Ref<GameObject>>(target->storage());
            } else {
                complain("onCompleteTarget", "an object", *target);
            }
        }
        if (const TweenValue* params = args_.find("oncompleteparams")) {
            // An object cannot be passed on as a parameter; the completion method is still called,
            // with params left at its default.
            if (params->isObject()) {
                complain("oncompleteparams", "an int, float, text or point", *params);
            } else {
                t.params = params->asValue();
            }
        }
        return t;
    }

  private:
    void complain(std::string_view name, const char* expected, const TweenValue& v) const {
        Log::write(std::string("Tween ") + kindName(kind_) + " on '" + object_.name() +
                   "': parameter '" + std::string(name) + "' must be " + expected + ", not " +
                   v.typeName() + "; ignored");
    }

    const TweenArgs& args_;
    Kind kind_;
    const GameObject& object_;
};

// One running tween. Moves to and from a place and scalings write absolute values between from_
// and to_; moves and rotations by an amount write just the step since the last tick; a shake adds
// a displacement that withdraw() removes again.
class ParameterTween : public TweenJob {
  public:
    ParameterTween(GameObject& object, Kind kind, Timing timing, Axes axes, double now)
        : TweenJob(object, kind == Kind::Shake ? Layer::Offset : Layer::Placement),
          kind_(kind),
          timing_(std::move(timing)),
          axes_(axes),
          startedAt_(now) {
        if (kind_ == Kind::MoveFrom) {
            // The object jumps to the given place at once and returns to where it stands.
            Transform& t = object.transform();
            to_ = t.position();
            // Starting from to_ makes axes that were not given equal at both ends. An object at x
            // = 5 moved from x = 0 gets from_.x = 0 and to_.x = 5, with the same y and z in both.
            from_ = to_;
            for (int i = 0; i < 3; ++i) {
                if (axes_.given[static_cast<std::size_t>(i)])
                    axis(from_, i) = axis(axes_.values, i);
            }
            t.setPosition(from_);
            // Stops advance() from calling begin() later. The jump happens even when a delay is
            // set; the object then waits at from_.
            begun_ = true;
        } else if (timing_.delay <= 0.0f) {
            // Without a delay the start values are those at the call. With one they are read at
            // the first tick after it, so movement made in the meantime is taken into account.
            begin();
        }
    }

    Kind kind() const { return kind_; }

  protected:
    bool advance(double now) override {
        const double elapsed = now - startedAt_ - timing_.delay;
        // Still inside the delay: nothing is written and the job goes on.
        if (elapsed < 0) return false;
        if (!begun_) begin();
        bool done = false;
        double p = 1;
        // A time of 0 ends at the first tick after the delay, whatever the loop mode, and avoids
        // dividing by zero below.
        if (timing_.time <= 0.0f) {
            done = true;
        } else {
            const double raw = elapsed / timing_.time;
            switch (timing_.loop) {
                case Loop::None:
                    done = raw >= 1.0;
                    // Late ticks overshoot the end, so progress is held at 1.
                    p = done ? 1.0 : raw;
                    break;
                case Loop::Restart:
                    // Keeps the fraction of the current run: raw 2.25 gives 0.25.
                    p = raw - std::floor(raw);
                    break;
                case Loop::PingPong: {
                    const double cycle = std::floor(raw);
                    const double f = raw - cycle;
                    // Odd runs go backwards: raw 1.25 is run 1 at 0.25 and gives 0.75, while raw
                    // 2.25 gives 0.25 again.
                    p = std::fmod(cycle, 2.0) == 0.0 ? f : 1.0 - f;
                    break;
                }
            }
        }
        // Runs before done is returned, so the end values are in place when the job reports that
        // it has finished.
        apply(static_cast<float>(p), done);
        return done;
    }

    void complete() override {
        if (timing_.method.empty()) return;
        GameObject* target = timing_.hasTarget ? timing_.target.get() : object();
        const std::string& m = timing_.method;
        // A target destroyed during the tween is an expected case: it is logged and the completion
        // is dropped.
        if (!target || target->isPendingDestroy()) {
            Log::write("Tween completion '" + m + "': its target no longer exists");
            return;
        }
        const auto components = target->components();  // the call may add or remove some
        bool called = false;
        for (const auto& c : components) {
            // An earlier call in this loop may have marked a later component for destruction, so
            // this is tested again for each one.
            if (c->isPendingDestroy() || !c->hasMethod(m)) continue;
            // Set before the call, so a method that throws still counts as found and the last
            // message is not written as well.
            called = true;
            try {
                c->invokeMethod(m, timing_.params);
            } catch (const std::exception& e) {
                Log::write("Tween completion '" + m + "' on '" + target->name() +
                           "' failed: " + e.what());
            } catch (...) {
                Log::write("Tween completion '" + m + "' on '" + target->name() + "' failed");
            }
        }
        if (!called) {
            Log::write("Tween completion: no component on '" + target->name() + "' has a method '" +
                       m + "'");
        }
    }

    void withdraw() override {
        GameObject* o = object();
        // Only a shake's displacement is temporary. For by-amounts applied_ is the progress made
        // so far, and taking it back would undo the movement.
        if (!o || kind_ != Kind::Shake) return;
        o->transform().setPosition(o->transform().position() - applied_);
        applied_ = {};
    }

  private:
    // Reads the start values: at once, or when the delay ends.
    void begin() {
        begun_ = true;
        Transform& t = object()->transform();
        switch (kind_) {
            case Kind::MoveTo:
                from_ = t.position();
                // Axes not given keep the start value, so both ends are equal there.
                to_ = onGivenAxes(from_, axes_.values);
                break;
            case Kind::ScaleTo:
                from_ = t.localScale();
                to_ = onGivenAxes(from_, axes_.values);
                break;
            // Moving from a place got its ends in the constructor; by-amounts and shakes measure
            // from applied_ and need no start value.
            case Kind::MoveFrom:
            case Kind::MoveBy:
            case Kind::RotateBy:
            case Kind::Shake:
                break;
        }
    }

    // Writes the given axes of `value` over `current`.
    Vec3 onGivenAxes(Vec3 current, Vec3 value) const {
        for (int i = 0; i < 3; ++i) {
            if (axes_.given[static_cast<std::size_t>(i)]) axis(current, i) = axis(value, i);
        }
        return current;
    }

    // Writes the state for progress p. When done is set the curve is skipped and 1 is used, so the
    // end does not depend on how exactly a curve reaches it.
    void apply(float p, bool done) {
        Transform& t = object()->transform();
        const float e = done ? 1.0f : timing_.ease(p);
        switch (kind_) {
            case Kind::MoveTo:
            case Kind::MoveFrom: {
                const Vec3 v = done ? to_ : Vec3::lerp(from_, to_, e);
                // The current position is read again and only the given axes are replaced, so a
                // tween on x leaves changes that others make to y and z alone.
                t.setPosition(onGivenAxes(t.position(), v));
                break;
            }
            case Kind::ScaleTo: {
                const Vec3 v = done ? to_ : Vec3::lerp(from_, to_, e);
                t.setLocalScale(onGivenAxes(t.localScale(), v));
                break;
            }
            case Kind::MoveBy: {
                const Vec3 reached = onGivenAxes({}, axes_.values * e);
                // Moves by the difference: with amount 10, going from 0.25 to 0.5 adds 5 - 2.5 =
                // 2.5. The step turns negative when a curve swings back or a loop starts over,
                // which keeps the total right.
                t.translate(reached - applied_, true);
                applied_ = reached;
                break;
            }
            case Kind::RotateBy: {
                // Amounts are in whole turns: 0.25 ends at 90 degrees.
                const Vec3 reached = onGivenAxes({}, axes_.values * (360.0f * e));
                t.rotate(reached - applied_);
                applied_ = reached;
                break;
            }
            case Kind::Shake: {
                // The displacement shrinks from the full amount to nothing over the run.
                if (done) break;
                // Taken from p and not from e, so the ease curve has no effect on a shake.
                const float fade = 1.0f - p;
                std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
                auto& rng = TweenSystem::get().random();
                Vec3 local;
                for (int i = 0; i < 3; ++i) {
                    if (axes_.given[static_cast<std::size_t>(i)]) {
                        // Draws each given axis afresh at every tick: an amount of 2 at p = 0.25
                        // gives something between -1.5 and 1.5.
                        axis(local, i) = axis(axes_.values, i) * fade * unit(rng);
                    }
                }
                // The amounts lie along the object's own axes. The turned result is stored, so
                // withdraw() subtracts exactly what was added even if the object has rotated
                // since.
                applied_ = t.rotation() * local;
                t.setPosition(t.position() + applied_);
                break;
            }
        }
    }

    Kind kind_;
    Timing timing_;
    Axes axes_;
    double startedAt_;
    // True once the start values are fixed; they are read once and not again when a loop restarts.
    bool begun_ = false;
    Vec3 from_;
    Vec3 to_;
    Vec3 applied_;  // by-amounts: the part of the amount reached; shake: the displacement
};

// A parameter of a name no tween reads is written to the log, once per name, as unknown ease
// names are: it is most likely a misspelling whose value is silently lost.
void warnUnknownNames(const TweenArgs& args, std::string_view vectorName) {
    // Must list the names that Reader reads apart from the vector; one missing here would be
    // logged as ignored although it takes effect.
    static constexpr std::array<std::string_view, 10> kShared{"x",
                                                              "y",
                                                              "z",
                                                              "time",
                                                              "delay",
                                                              "easeType",
                                                              "loopType",
                                                              "onComplete",
                                                              "onCompleteTarget",
                                                              "oncompleteparams"};
    for (const TweenArg& arg : args.entries()) {
        const auto known = [&arg](std::string_view name) {
            return equalsIgnoringCase(arg.name, name);
        };
        // The vector name depends on the kind, so "position" given to moveBy, which reads
        // "amount", is reported.
        if (known(vectorName) || std::any_of(kShared.begin(), kShared.end(), known)) continue;
        if (TweenSystem::get().firstMention("parameter:" + lowered(arg.name))) {
            Log::write("Tween: unknown parameter '" + arg.name + "'; ignored");
        }
    }
}

// The common path of the public calls. An object being destroyed is passed over silently, an
// inactive one with a log line, and in both cases no argument is read.
void start(GameObject& object, Kind kind, const TweenArgs& args) {
    if (object.isPendingDestroy() || object.isDestroyed()) return;
    if (!object.activeInHierarchy()) {
        Log::write(std::string("Tween ") + kindName(kind) + " not started: '" + object.name() +
                   "' is inactive");
        return;
    }
    Reader reader(args, kind, object);
    Timing timing = reader.timing();
    // Used by moveBy, rotateBy and shakePosition; the other kinds replace it below.
    const char* vectorName = "amount";
    if (kind == Kind::MoveTo || kind == Kind::MoveFrom) vectorName = "position";
    if (kind == Kind::ScaleTo) vectorName = "scale";
    warnUnknownNames(args, vectorName);
    Axes axes = reader.axes(vectorName);
    TweenSystem& system = TweenSystem::get();
    const double now = World::current().clock().time();
    // The constructor may already move the object or read its start values, so these happen within
    // the caller's call. Tweens already on the object are not ended here.
    system.add(std::make_shared<ParameterTween>(object, kind, std::move(timing), axes, now));
}

}  // namespace

void Tween::moveTo(GameObject& object, const TweenArgs& args) {
    start(object, Kind::MoveTo, args);
}

void Tween::moveFrom(GameObject& object, const TweenArgs& args) {
    start(object, Kind::MoveFrom, args);
}

void Tween::moveBy(GameObject& object, const TweenArgs& args) {
    start(object, Kind::MoveBy, args);
}

void Tween::rotateBy(GameObject& object, const TweenArgs& args) {
    start(object, Kind::RotateBy, args);
}

void Tween::scaleTo(GameObject& object, const TweenArgs& args) {
    start(object, Kind::ScaleTo, args);
}

void Tween::scaleTo(GameObject& object, Vec3 scale, float time) {
    // Settings not listed keep their defaults: no delay, the standard curve, no loop and no
    // completion method.
    start(object, Kind::ScaleTo, TweenArgs{{"scale", scale}, {"time", time}});
}

void Tween::shakePosition(GameObject& object, const TweenArgs& args) {
    start(object, Kind::Shake, args);
}

void Tween::stop(GameObject& object) {
    for (const auto& j : TweenSystem::get().jobsOn(object)) {
        // Shakes started through ShakeTween are another job type and are left running.
        if (dynamic_cast<ParameterTween*>(j.get())) j->end();
    }
}

int Tween::count(const GameObject& object) {
    int n = 0;
    for (const auto& j : TweenSystem::get().jobsOn(object)) {
        // A tween still waiting out its delay counts too, since its job is added at the start.
        if (dynamic_cast<ParameterTween*>(j.get())) ++n;
    }
    return n;
}

}  // namespace engine
