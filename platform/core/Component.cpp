/*
 * Runs a component's routines and its methods callable by name. startRoutine steps a new routine
 * at once and advanceRoutines steps it again later; finishing, throwing or being stopped only
 * marks an entry killed, and eraseKilledRoutines removes it when that cannot disturb a loop or a
 * routine on the stack. The running and advancing_ flags keep this order when a routine's own code
 * starts or stops routines on the same component.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace detail {
bool isDestroyed(const GameObject& o) {
    return o.isDestroyed();
}
bool isDestroyed(const Component& c) {
    return c.isDestroyed();
}
}  // namespace detail

namespace {

// One step of a routine (its start or a resumption); true once it has finished. A routine that
// throws ends there, with a log line naming it and its object; the others run on.
template <class Step>
bool stepRoutine(const std::string& routine, const GameObject& owner, Step step) {
    try {
        return step();
    } catch (const std::exception& e) {
        Log::write("Routine '" + routine + "' on '" + owner.name() + "' failed: " + e.what());
    } catch (...) {
        Log::write("Routine '" + routine + "' on '" + owner.name() + "' failed");
    }
    return true;
}

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // A destroyed component still takes the new flag, but the world is not told of it.
    if (destroyed_) return;
    World::current().notifyEnableState(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

bool Component::isPendingDestroy() const {
    return pendingDestroy_ || destroyed_ || owner_->isPendingDestroy();
}

void Component::startRoutine(Routine routine, std::string name) {
    if (!routine.valid()) return;
    if (isPendingDestroy() || !owner_->activeInHierarchy()) {
        Log::write("Routine '" + name + "' not started: '" + owner_->name() + "' is inactive");
        return;
    }
    World& w = World::current();
    auto entry = std::make_unique<RunningRoutine>();
    entry->routine = std::move(routine);
    entry->name = std::move(name);
    // Stays valid if the routine starts others during its first step: growth of routines_ moves
    // the owning pointers, not the entries.
    RunningRoutine* r = entry.get();
    routines_.push_back(std::move(entry));
    w.trackRoutines(*this);

    // Keeps the entry from being advanced or erased while its first step is on the stack, even if
    // that step stops its own name.
    r->running = true;
    const bool finished = stepRoutine(
        r->name, *owner_, [&] { return r->routine.begin(w.clock().time(), w.clock().frame()); });
    r->running = false;
    if (finished) r->killed = true;
    // Inside advanceRoutines an erase here would shift the entries under its index, so that loop
    // cleans up at its end instead.
    if (!advancing_) eraseKilledRoutines();
}

// Routines started without a name share the empty one, so an empty name stops all of those.
void Component::stopRoutine(std::string_view name) {
    for (auto& r : routines_) {
        if (r->name == name) r->killed = true;
    }
    if (!advancing_) eraseKilledRoutines();
}

void Component::stopAllRoutines() {
    for (auto& r : routines_) r->killed = true;
    if (!advancing_) eraseKilledRoutines();
}

// Killed entries can linger until the next erase, so the size of the list would count too many.
int Component::runningRoutineCount() const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                          [](const auto& r) { return !r->killed; }));
}

bool Component::isRoutineRunning(std::string_view name) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& r) { return !r->killed && r->name == name; });
}

void Component::eraseKilledRoutines() {
    // A routine that is on the stack right now is destroyed once it has suspended again.
    std::erase_if(routines_, [](const auto& r) { return r->killed && !r->running; });
}

void Component::advanceRoutines(double now, std::uint64_t frame) {
    advancing_ = true;
    // The size is read again each round because a step may append routines; these are reached in
    // the same pass, with the same time and frame.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine* r = routines_[i].get();
        if (r->killed || r->running) continue;
        // Asked before each step, since the previous routine may have deactivated or destroyed the
        // owner. The routines left over are not killed, only not stepped in this pass.
        if (isPendingDestroy() || !owner_->activeInHierarchy()) break;
        r->running = true;
        const bool finished =
            stepRoutine(r->name, *owner_, [&] { return r->routine.advance(now, frame); });
        r->running = false;
        if (finished) r->killed = true;
    }
    advancing_ = false;
    eraseKilledRoutines();
}

void Component::registerMethod(std::string name, std::function<void(const Value&)> method) {
    // Registering a name again replaces its earlier method.
    methods_[std::move(name)] = std::move(method);
}

bool Component::invokeMethod(std::string_view name, const Value& argument) {
    auto it = methods_.find(std::string(name));
    if (it == methods_.end()) return false;
    auto method = it->second;  // the method may re-register itself
    method(argument);
    return true;
}

bool Component::hasMethod(std::string_view name) const {
    return methods_.count(std::string(name)) > 0;
}

}  // namespace engine
