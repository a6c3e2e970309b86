#pragma once
// The base of every behaviour that lives on a GameObject.
//
// Call points, all on the main thread:
//   awake()       at creation (deferred while a scene or template is being built, and until the
//                 object is first active), once;
//   onEnable()    after awake and whenever the component becomes active and enabled;
//   onDisable()   when it stops being active and enabled, and before onDestroy;
//   start()       once, before the first update or pointer call;
//   update()      every frame while active and enabled;
//   onPointerDown / onPointerDrag / onPointerUp   pointer on a collider of this object;
//   onApplicationQuit()   when the application quits;
//   onDestroy()   when the object or component is actually destroyed (end of frame).
// An object that is waiting to be destroyed gets no further call except onDisable/onDestroy.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // Destroy was asked for this component or its object.
    bool isPendingDestroy() const;
    bool isDestroyed() const { return destroyed_; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onApplicationQuit() {}
    virtual void onDestroy() {}

    // The drawing order of what this component draws, if it draws; the pointer prefers the
    // object drawn on top among hits at the same depth.
    virtual std::optional<int> drawOrder() const { return std::nullopt; }

    // Timed routines. A routine can only start while the object is active; it runs at once up to
    // its first wait. Stopping by name stops every routine started under that name.
    void startRoutine(Routine routine, std::string name = {});
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    int runningRoutineCount() const;
    bool isRoutineRunning(std::string_view name) const;

    // Methods callable by name (a tween's completion call). Calling an unknown name returns
    // false and does nothing.
    void registerMethod(std::string name, std::function<void(const Value&)> method);
    bool invokeMethod(std::string_view name, const Value& argument);
    bool hasMethod(std::string_view name) const;

    // A weak reference to this component as its own type.
    template <class T>
    Ref<T> refAs() {
        return Ref<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this())));
    }

private:
    friend class World;
    friend class GameObject;

    struct RunningRoutine {
        Routine routine;
        std::string name;
        bool running = false;
        bool killed = false;
    };

    void advanceRoutines(double now, std::uint64_t frame);
    void eraseKilledRoutines();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    bool advancing_ = false;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::unordered_map<std::string, std::function<void(const Value&)>> methods_;
};

}  // namespace engine
