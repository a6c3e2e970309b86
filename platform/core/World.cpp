/*
 * Drives the objects of a game through their lives: attached components are awakened, enabled,
 * started, updated and finally destroyed, with step as the heartbeat. Objects are owned by two
 * root lists and, below them, by their parents' child lists, while the start, routine and destroy
 * queues hold weak pointers, so a queue entry never keeps anything alive. Handlers run inside
 * these passes and may create, destroy or reparent objects, so the passes work on copies or by
 * index and recheck flags before each call. Destruction is first marked, then applied at the end
 * of the step, which keeps references valid until then. Scene and template builders live in
 * process-wide registries shared by all worlds.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace engine {
namespace {

// Head of a chain linked through previous_: a new world puts itself here and its destructor puts
// the earlier one back.
World* g_current = nullptr;

// A function-local static is built on first use, so a registration made during static
// initialization of another source file finds a ready map. std::less<> lets a string_view be
// looked up without building a std::string.
std::map<std::string, World::SceneBuilder, std::less<>>& sceneRegistry() {
    static std::map<std::string, World::SceneBuilder, std::less<>> r;
    return r;
}

std::map<std::string, World::TemplateBuilder, std::less<>>& templateRegistry() {
    static std::map<std::string, World::TemplateBuilder, std::less<>> r;
    return r;
}

// A call point that throws ends that call only; the frame goes on.
template <class F>
void guarded(const char* what, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::write(std::string(what) + " of a component on '" + c.gameObject().name() +
                   "' failed: " + e.what());
    } catch (...) {
        Log::write(std::string(what) + " of a component on '" + c.gameObject().name() +
                   "' failed");
    }
}

// Parent first, then children. The copied list holds shared pointers, so a child that f detaches
// or destroys stays valid until its own turn.
void forEachObject(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    // Children may be added or removed by f; walk a copy.
    std::vector<std::shared_ptr<GameObject>> kids;
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) {
        kids.push_back(o.transform().child(i)->gameObject().shared_from_this());
    }
    for (auto& k : kids) forEachObject(*k, f);
}

// Counts the object itself plus its whole subtree, including inactive objects and those waiting to
// be destroyed.
std::size_t countObjects(const GameObject& o) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) {
        n += countObjects(o.transform().child(i)->gameObject());
    }
    return n;
}

GameObject* findByName(GameObject& o, std::string_view name) {
    // An inactive or doomed object hides its whole subtree: an active child under an inactive
    // parent is not found either.
    if (o.isPendingDestroy() || !o.activeSelf()) return nullptr;
    if (o.name() == name) return &o;
    for (std::size_t i = 0; i < o.transform().childCount(); ++i) {
        if (GameObject* f = findByName(o.transform().child(i)->gameObject(), name)) return f;
    }
    return nullptr;
}

}  // namespace

World::World() : previous_(g_current) { g_current = this; }

// Handlers called from here can still reach this world through current(), since g_current is
// restored last.
World::~World() {
    // Destroy every object with its call points while the systems still exist, then the systems.
    for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
        while (!roots->empty()) {
            auto o = roots->back();
            destroyNow(*o);
            // destroyNow normally takes the root out of its list itself. The check removes it if
            // it is still there, so the loop is sure to advance.
            if (!roots->empty() && roots->back() == o) roots->pop_back();
        }
    }
    // These are raw pointers into systems_, so they go before the objects they point to.
    systemOrder_.clear();
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

World& World::current() {
    if (!g_current) {
        Log::write("No world exists; the engine was used before start-up");
        std::terminate();
    }
    return *g_current;
}

World* World::currentOrNull() { return g_current; }

// --- frame ------------------------------------------------------------------------------------

void World::step(float dt) {
    clock_.advance(dt);
    tickSystems(FramePhase::Input);
    runStarts();
    runUpdates();
    runRoutines();
    tickSystems(FramePhase::Animation);
    tickSystems(FramePhase::Network);
    applyDestroys();
    if (!pendingScene_.empty()) {
        // The name is moved to a local because loadSceneNow receives a view of it, and handlers
        // run during the load may call loadScene, which writes pendingScene_. Such a request
        // survives and is served at the end of the next step.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(next);
    }
}

void World::quit() {
    for (auto& c : liveComponents(true)) {
        if (c->isPendingDestroy()) continue;
        guarded("Quit", *c, [&] { c->onApplicationQuit(); });
    }
}

void World::tickSystems(FramePhase phase) {
    // Walks by index because a tick may call system<S>() for the first time and grow the vector,
    // which would invalidate iterators. A system added that way still ticks in this pass if its
    // phase matches.
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) {
        if (systemOrder_[i]->phase() == phase) systemOrder_[i]->tick();
    }
}

// Returns a snapshot of owning pointers, so callers can run handlers that change the tree. Pending
// objects are skipped with everything below them, and so are inactive ones when activeOnly is set.
// Callers must recheck state, as an earlier handler may have changed it.
std::vector<std::shared_ptr<Component>> World::liveComponents(bool activeOnly) const {
    std::vector<std::shared_ptr<Component>> out;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        if (o.isPendingDestroy()) return;
        if (activeOnly && !o.activeSelf()) return;
        for (const auto& c : o.components()) out.push_back(c);
        for (std::size_t i = 0; i < o.transform().childCount(); ++i) {
            walk(o.transform().child(i)->gameObject());
        }
    };
    for (const auto& r : persistentRoots_) walk(*r);
    for (const auto& r : sceneRoots_) walk(*r);
    return out;
}

void World::runStarts() {
    if (pendingStart_.empty()) return;
    std::vector<std::shared_ptr<Component>> batch;
    for (auto& w : pendingStart_) {
        if (auto c = w.lock()) batch.push_back(std::move(c));
    }
    // Emptied before any start runs: components queued by those starts land in the fresh list and
    // wait for the next step.
    pendingStart_.clear();

    // Components of an object marked for reversed start order run back to front.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        GameObject* o = batch[i] ? batch[i]->owner_ : nullptr;
        if (!o || !o->reverseStart_) continue;
        std::vector<std::size_t> idx;
        for (std::size_t j = i; j < batch.size(); ++j) {
            if (batch[j] && batch[j]->owner_ == o) idx.push_back(j);
        }
        // idx holds at least i itself, so size() - 1 cannot wrap. Only the slots of this object's
        // components are exchanged: with idx {0, 2, 3}, slots 0 and 3 swap, 2 stays, and slot 1 of
        // another object is untouched.
        for (std::size_t a = 0, b = idx.size() - 1; a < b; ++a, --b) {
            std::swap(batch[idx[a]], batch[idx[b]]);
        }
        i = idx.back();
    }

    for (auto& c : batch) {
        // A component may be queued twice, or be started early through ensureStarted by a previous
        // start in this batch; started_ makes the extra entry a no-op.
        if (c->started_ || c->isPendingDestroy()) continue;
        if (!c->awoken_ || !c->isActiveAndEnabled()) {
            pendingStart_.push_back(c);  // starts once it is enabled
            continue;
        }
        ensureStarted(*c);
    }
}

void World::ensureStarted(Component& c) {
    if (c.started_ || !c.awoken_ || c.isPendingDestroy() || !c.isActiveAndEnabled()) return;
    // Set before the call, so a start that throws or leads back here is not run a second time.
    c.started_ = true;
    guarded("Start", c, [&] { c.start(); });
}

void World::runUpdates() {
    for (auto& c : liveComponents(true)) {
        // The snapshot was taken before the first update, so components created during this pass
        // wait for a later step, and those destroyed, disabled or deactivated by an earlier update
        // are dropped here.
        if (!c->started_ || !c->enabled_ || c->isPendingDestroy()) continue;
        if (!c->owner_->activeInHierarchy()) continue;
        guarded("Update", *c, [&] { c->update(); });
    }
}

void World::trackRoutines(Component& c) {
    auto w = c.weak_from_this();
    for (auto& t : routineOwners_) {
        // Neither pointer ordering before the other means both share one owner. This compares
        // without locking and also works for expired entries. Each component is therefore listed
        // once and its routines advance once a frame.
        if (!t.owner_before(w) && !w.owner_before(t)) return;
    }
    routineOwners_.push_back(std::move(w));
}

void World::runRoutines() {
    // A copy, because a routine may start routines on another component and so append to
    // routineOwners_. A component first tracked during this pass is advanced from the next step
    // on.
    auto owners = routineOwners_;
    for (auto& w : owners) {
        auto c = w.lock();
        if (!c || c->isPendingDestroy() || !c->owner_->activeInHierarchy()) continue;
        c->advanceRoutines(clock_.time(), clock_.frame());
    }
    // Owners that are merely inactive stay listed as long as they still hold routines.
    std::erase_if(routineOwners_, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->isDestroyed() || c->routines_.empty();
    });
}

// --- creation and activation -------------------------------------------------------------------

World::BuildBatch::BuildBatch(World& w) : world_(w) { ++world_.batchDepth_; }

World::BuildBatch::~BuildBatch() {
    // Only the outermost batch releases the held components. When a scene builder calls
    // instantiate, closing the inner batch takes the depth from 2 to 1 and returns; closing the
    // outer one reaches 0 and awakens everything.
    if (--world_.batchDepth_ > 0) return;
    // Creation calls may create more objects; those run right away (depth is 0 now).
    auto held = std::move(world_.batched_);
    world_.batched_.clear();
    for (auto& w : held) {
        if (auto c = w.lock()) world_.awaken(*c);
    }
}

void World::onComponentAttached(Component& c) {
    if (batchDepth_ > 0) {
        batched_.push_back(c.weak_from_this());
        return;
    }
    awaken(c);
}

void World::awaken(Component& c) {
    // On an inactive object nothing happens yet; onActivated comes back here once the object is
    // active. The component's own enabled_ flag is not tested, so a disabled component still gets
    // awake, but neither onEnable nor start until it is enabled.
    if (c.awoken_ || c.isPendingDestroy() || !c.owner_->activeInHierarchy()) return;
    c.awoken_ = true;
    guarded("Creation", c, [&] { c.awake(); });
    notifyEnableState(c);
    // Also queues a disabled component, which runStarts keeps putting back until it can start.
    // awake or onEnable may already have led to its start, hence the test.
    if (!c.started_) pendingStart_.push_back(c.weak_from_this());
}

// Compares the state the component should be in with the one it was last told, and calls a handler
// only on a difference. This keeps onEnable and onDisable strictly alternating, however often it
// is called. The flag changes before the handler runs, so a nested call does not repeat it.
void World::notifyEnableState(Component& c) {
    const bool should = c.enabled_ && c.awoken_ && !c.isPendingDestroy() &&
                        c.owner_->activeInHierarchy();
    if (should && !c.enableNotified_) {
        c.enableNotified_ = true;
        guarded("Enable", c, [&] { c.onEnable(); });
    } else if (!should && c.enableNotified_) {
        c.enableNotified_ = false;
        guarded("Disable", c, [&] { c.onDisable(); });
    }
    if (should && !c.started_) {
        // A component enabled after its creation still starts before its first update.
        auto w = c.weak_from_this();
        bool queued = false;
        for (auto& p : pendingStart_) {
            if (!p.owner_before(w) && !w.owner_before(p)) queued = true;
        }
        if (!queued) pendingStart_.push_back(std::move(w));
    }
}

void World::onActivated(GameObject& object) {
    forEachObject(object, [&](GameObject& o) {
        // Skips descendants that are switched off themselves; they are handled when their own
        // activation comes.
        if (!o.activeInHierarchy()) return;
        // A copy, since awake and onEnable may attach or remove components.
        auto comps = o.components();
        for (auto& c : comps) {
            if (!c->awoken_) {
                if (batchDepth_ > 0) {
                    batched_.push_back(c);
                } else {
                    awaken(*c);
                }
            } else {
                notifyEnableState(*c);
            }
        }
    });
}

// The object must already be inactive when this is called, because notifyEnableState reads the
// hierarchy's current state. Routines are stopped for good, not paused: a later activation does
// not resume them.
void World::onDeactivated(GameObject& object) {
    forEachObject(object, [&](GameObject& o) {
        auto comps = o.components();
        for (auto& c : comps) {
            notifyEnableState(*c);
            c->stopAllRoutines();
        }
    });
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto o = std::make_shared<GameObject>(std::move(name));
    GameObject& ref = *o;
    if (parent) {
        o->transform_.parent_ = &parent->transform_;
        // A child made under a parent waiting to be destroyed is doomed as well. It needs no queue
        // entry, since destroying the parent takes its current children along.
        o->pendingDestroy_ = parent->pendingDestroy_;
        parent->transform_.children_.push_back(std::move(o));
    } else {
        sceneRoots_.push_back(std::move(o));
    }
    return ref;
}

// The persistent_ mark picks the list, so an object marked as kept returns to the set that
// survives scene loads.
void World::adoptRoot(std::shared_ptr<GameObject> object) {
    (object->persistent_ ? persistentRoots_ : sceneRoots_).push_back(std::move(object));
}

// Hands ownership to the caller, copying the pointer before the erase so the object outlives its
// removal. Returns null when the object is not a root.
std::shared_ptr<GameObject> World::releaseRoot(GameObject& object) {
    for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
        auto it = std::find_if(roots->begin(), roots->end(),
                               [&](const auto& r) { return r.get() == &object; });
        if (it != roots->end()) {
            auto sp = *it;
            roots->erase(it);
            return sp;
        }
    }
    return nullptr;
}

void World::keepAcrossLoads(GameObject& object) {
    if (object.parent()) {
        Log::write("Only root objects can be kept across scene loads: '" + object.name() + "'");
        return;
    }
    if (object.persistent_) return;
    auto sp = releaseRoot(object);
    if (!sp) return;
    object.persistent_ = true;
    persistentRoots_.push_back(std::move(sp));
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const auto& r : persistentRoots_) out.push_back(r.get());
    for (const auto& r : sceneRoots_) out.push_back(r.get());
    return out;
}

std::size_t World::objectCount() const {
    std::size_t n = 0;
    for (GameObject* r : roots()) n += countObjects(*r);
    return n;
}

GameObject* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view path = nameOrPath;
        while (!path.empty() && path.front() == '/') path.remove_prefix(1);
        // "/Canvas/Panel/Button" loses its leading slash, then splits into root "Canvas" and rest
        // "Panel/Button". Several roots may share a name, so a failed lookup under one goes on to
        // the next.
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (GameObject* r : roots()) {
            if (r->isPendingDestroy() || !r->activeSelf() || r->name() != rootName) continue;
            Transform* t = r->transform().find(rest);
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
        return nullptr;
    }
    for (GameObject* r : roots()) {
        if (GameObject* f = findByName(*r, nameOrPath)) return f;
    }
    return nullptr;
}

// --- destruction -------------------------------------------------------------------------------

void World::markPending(GameObject& object) {
    // Marks the whole subtree at once, so searches and updates skip it from this moment although
    // it is still in place.
    forEachObject(object, [](GameObject& o) { o.pendingDestroy_ = true; });
}

void World::destroy(GameObject& object) {
    // Destroying a child after its parent in one frame is ignored, as the child is already marked.
    // In the other order both are queued, and the destroyed_ test in applyDestroys handles
    // whichever comes second.
    if (object.pendingDestroy_ || object.destroyed_) return;
    markPending(object);
    destroyQueue_.push_back(object.weak_from_this());
}

void World::destroy(Component& component) {
    if (component.isPendingDestroy()) return;
    component.pendingDestroy_ = true;
    componentDestroyQueue_.push_back(component.weak_from_this());
}

void World::destroyChildren(GameObject& object) {
    // Indexes stay valid because destroy only marks and queues; the child list does not shrink
    // during the loop.
    for (std::size_t i = 0; i < object.transform().childCount(); ++i) {
        destroy(object.transform().child(i)->gameObject());
    }
}

void World::applyDestroys() {
    // onDestroy handlers may ask for more destroys; those are applied in the same frame.
    for (int round = 0; round < 16; ++round) {
        // Both queues are moved out before the handlers run, so new requests form the next round.
        // After 16 rounds the rest stays queued for the next call, which keeps handlers that
        // destroy endlessly from hanging the frame.
        if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        // Components go before objects: one that is queued along with its owner is removed from it
        // here and does not get a second onDestroy.
        for (auto& w : comps) {
            if (auto c = w.lock(); c && !c->destroyed_) destroyComponentNow(*c);
        }
        for (auto& w : objects) {
            if (auto o = w.lock(); o && !o->destroyed_) destroyNow(*o);
        }
    }
}

void World::destroyComponentNow(Component& c) {
    // Erasing the component from its owner's list below may drop the last other reference; this
    // one keeps it alive until the method returns.
    auto keep = c.shared_from_this();
    notifyEnableState(c);
    guarded("Destroy", c, [&] { c.onDestroy(); });
    c.stopAllRoutines();
    c.destroyed_ = true;
    std::erase_if(c.owner_->components_, [&](const auto& p) { return p.get() == &c; });
}

void World::destroyNow(GameObject& object) {
    auto keep = object.shared_from_this();
    markPending(object);
    std::vector<std::shared_ptr<Component>> comps;
    forEachObject(object, [&](GameObject& o) {
        for (auto& c : o.components_) comps.push_back(c);
    });
    // The handlers run in full passes over the subtree: every onDisable first, then every
    // onDestroy, and only then are components marked destroyed. An onDestroy can thus still use
    // its siblings and children.
    for (auto& c : comps) notifyEnableState(*c);
    for (auto& c : comps) {
        if (!c->destroyed_) guarded("Destroy", *c, [&] { c->onDestroy(); });
    }
    for (auto& c : comps) {
        c->stopAllRoutines();
        c->destroyed_ = true;
    }
    forEachObject(object, [](GameObject& o) { o.destroyed_ = true; });

    // Detached last, so handlers still see the object in its place in the hierarchy. The local
    // shared pointer keeps it alive through the removal.
    if (Transform* p = object.transform_.parent_) {
        std::erase_if(p->children_, [&](const auto& c) { return c.get() == &object; });
        object.transform_.parent_ = nullptr;
    } else {
        releaseRoot(object);
    }
}

// --- templates and scenes ----------------------------------------------------------------------

void World::registerTemplate(std::string name, TemplateBuilder builder) {
    templateRegistry()[std::move(name)] = std::move(builder);
}

bool World::hasTemplate(std::string_view name) {
    return templateRegistry().find(name) != templateRegistry().end();
}

GameObject* World::instantiate(std::string_view templateName, Vec3 position, Vec3 euler,
                               GameObject* parent) {
    auto it = templateRegistry().find(templateName);
    if (it == templateRegistry().end()) {
        Log::write("No template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    // Runs a copy, so a builder that registers its own name again does not replace the function
    // being executed.
    auto builder = it->second;
    // Opened before the object exists, so components added by the builder are awakened only when
    // the batch closes, after the placement below is set.
    BuildBatch batch(*this);
    GameObject& o = createObject(std::string(templateName) + "(Clone)", parent);
    builder(o);
    // World values, even under a parent, and they replace any position or rotation the builder
    // gave the root.
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    return &o;
}

void World::registerScene(std::string name, SceneBuilder builder) {
    sceneRegistry()[std::move(name)] = std::move(builder);
}

bool World::hasScene(std::string_view name) {
    return sceneRegistry().find(name) != sceneRegistry().end();
}

bool World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::write("Scene '" + std::string(name) + "' is not registered; staying in '" +
                   sceneName_ + "'");
        return false;
    }
    // A second request in the same frame replaces the first.
    pendingScene_ = std::string(name);
    return true;
}

void World::unloadScene() {
    while (!sceneRoots_.empty()) {
        auto o = sceneRoots_.back();
        destroyNow(*o);
        if (!sceneRoots_.empty() && sceneRoots_.back() == o) sceneRoots_.pop_back();
    }
    // Serves destroys requested by the handlers that just ran, so they are carried out before the
    // next scene is built.
    applyDestroys();
}

bool World::loadSceneNow(std::string_view name) {
    auto it = sceneRegistry().find(name);
    if (it == sceneRegistry().end()) {
        Log::write("Scene '" + std::string(name) + "' is not registered; staying in '" +
                   sceneName_ + "'");
        return false;
    }
    auto builder = it->second;
    // The old scene goes only after the name was found, so an unknown name leaves it intact.
    // Persistent roots are not touched.
    unloadScene();
    sceneName_ = std::string(name);
    // Holds creation calls until the builder has finished, so each awake sees the complete scene
    // and the new sceneName_. They run as this method returns, unless an outer batch is open.
    BuildBatch batch(*this);
    builder(*this);
    return true;
}

}  // namespace engine
