#pragma once
// The world: the current scene's objects, the objects kept across scene loads, the game clock,
// the scene and template registries, and the engine systems (pointer input, tweens, messages,
// network, ...) that tick at fixed points of each frame.
//
// One frame, World::step(dt):
//   1. the clock advances by dt;
//   2. input systems (pointer press / drag / release);
//   3. start for components created since (start always precedes update and pointer calls);
//   4. update;
//   5. timed routines, then the animation systems (tweens, shakes, delayed messages);
//   6. network systems (HTTP transfers are pumped);
//   7. deferred destroys, then a requested scene load.
// Drawing is the backend's, after step.
//
// Exactly one world is current: the most recently constructed one that is still alive. Game code
// reaches it through World::current().
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {

enum class FramePhase { Input, Animation, Network };

// An engine facility that ticks once per frame at its phase. Systems are made on first use by
// World::system<S>() and live as long as their world.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual FramePhase phase() const = 0;
    virtual void tick() = 0;
};

class World {
public:
    using SceneBuilder = std::function<void(World&)>;
    using TemplateBuilder = std::function<void(GameObject& root)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }

    void step(float dt);
    // Application quit: onApplicationQuit on every live component.
    void quit();

    // --- objects -----------------------------------------------------------------------------
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // The first active object with this name (persistent objects first, then the scene, each
    // depth-first), or, for a name with '/', the object at that path from a root. Objects waiting
    // to be destroyed are not found.
    GameObject* find(std::string_view nameOrPath) const;
    template <class T>
    T* findObjectOfType() const {
        for (GameObject* r : roots()) {
            if (T* t = r->getComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (GameObject* r : roots()) {
            for (T* t : r->getComponentsInChildren<T>()) out.push_back(t);
        }
        return out;
    }

    // Deferred to the end of the frame; the object and its children.
    void destroy(GameObject& object);
    void destroy(Component& component);
    // Destroys every child of the object, not the object itself.
    void destroyChildren(GameObject& object);
    // Moves a root object to the set kept across scene loads.
    void keepAcrossLoads(GameObject& object);

    std::vector<GameObject*> roots() const;
    // Every live object, for tests and soak checks.
    std::size_t objectCount() const;

    // --- templates ---------------------------------------------------------------------------
    // Templates stand in for object templates: a builder that fills a fresh root object.
    static void registerTemplate(std::string name, TemplateBuilder builder);
    static bool hasTemplate(std::string_view name);
    // Makes an instance named name + "(Clone)"; nullptr (logged) for an unknown name.
    GameObject* instantiate(std::string_view templateName, Vec3 position, Vec3 euler = {},
                            GameObject* parent = nullptr);

    // --- scenes ------------------------------------------------------------------------------
    static void registerScene(std::string name, SceneBuilder builder);
    static bool hasScene(std::string_view name);
    // Loads at the end of this frame. An unknown name is refused and logged; the scene stays.
    bool loadScene(std::string_view name);
    // Loads right away (start-up and tests).
    bool loadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }

    // --- lifecycle helpers ---------------------------------------------------------------------
    // Runs a pending start now (the pointer calls this before its first call).
    void ensureStarted(Component& component);
    // Tests: the components of this object start in the reverse of their order.
    void reverseStartOrder(GameObject& object) { object.reverseStart_ = true; }

    // While a batch is open, creation calls are held and run together when the outermost batch
    // closes, so builders can set fields before awake and onEnable see them.
    class BuildBatch {
    public:
        explicit BuildBatch(World& w);
        ~BuildBatch();
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;

    private:
        World& world_;
    };

    template <class S>
    S& system() {
        auto it = systems_.find(std::type_index(typeid(S)));
        if (it == systems_.end()) {
            auto s = std::make_unique<S>();
            S& ref = *s;
            systems_.emplace(std::type_index(typeid(S)), std::move(s));
            systemOrder_.push_back(&ref);
            return ref;
        }
        return static_cast<S&>(*it->second);
    }
    template <class S>
    S* findSystem() const {
        auto it = systems_.find(std::type_index(typeid(S)));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Engine use (GameObject, Component).
    void onComponentAttached(Component& component);
    void onActivated(GameObject& object);
    void onDeactivated(GameObject& object);
    void notifyEnableState(Component& component);
    void trackRoutines(Component& component);
    void adoptRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> releaseRoot(GameObject& object);

private:
    void runStarts();
    void runUpdates();
    void runRoutines();
    void tickSystems(FramePhase phase);
    void applyDestroys();
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void unloadScene();
    void awaken(Component& c);
    void markPending(GameObject& object);
    std::vector<std::shared_ptr<Component>> liveComponents(bool activeOnly) const;

    World* previous_ = nullptr;
    Clock clock_;
    std::string sceneName_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<GameObject>> persistentRoots_;
    std::vector<std::shared_ptr<GameObject>> sceneRoots_;
    std::vector<std::weak_ptr<Component>> pendingStart_;
    std::vector<std::weak_ptr<Component>> routineOwners_;
    std::vector<std::weak_ptr<GameObject>> destroyQueue_;
    std::vector<std::weak_ptr<Component>> componentDestroyQueue_;
    int batchDepth_ = 0;
    std::vector<std::weak_ptr<Component>> batched_;
    std::map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
};

// Shorthands for game code.
inline World& world() { return World::current(); }

}  // namespace engine
