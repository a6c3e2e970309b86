/*
 * Routes messages to the listeners registered under their type. A send without delay runs the
 * handlers before it returns; a delayed one waits in a list that tick() empties as the game clock
 * passes each due time. Listeners are shared and carry a live flag, so a delivery working on a
 * copied list still sees removals made by its handlers.
 */
#include "platform/message/MessageDispatcher.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

const char* payloadTypeName(std::size_t index) {
    // The order matches the alternatives of Payload; index 5 and above, npos included, reads
    // "any".
    static const char* const kNames[] = {"none", "bool", "int", "float", "string"};
    return index < 5 ? kNames[index] : "any";
}

int MessageDispatcher::addListener(std::string type, Handler handler, Component* owner) {
    return addListenerChecked(std::move(type), std::variant_npos, std::move(handler), owner);
}

int MessageDispatcher::addListenerChecked(std::string type, std::size_t expects, Handler handler,
                                          Component* owner) {
    auto l = std::make_shared<Listener>();
    l->id = nextId_++;
    l->expects = expects;
    l->handler = std::move(handler);
    l->hasOwner = owner != nullptr;
    // Held weakly, so a registration doesn't keep its owner alive.
    if (owner) l->owner = owner->weak_from_this();
    listeners_[std::move(type)].push_back(l);
    return l->id;
}

void MessageDispatcher::removeListener(std::string_view type, int id) {
    auto it = listeners_.find(std::string(type));
    if (it == listeners_.end()) return;
    for (auto& l : it->second) {
        // Clearing the flag reaches snapshots already being delivered; erasing from the list alone
        // would not.
        if (l->id == id) l->live = false;
    }
    std::erase_if(it->second, [](const auto& l) { return !l->live; });
}

void MessageDispatcher::removeListeners(Component* owner) {
    for (auto& [type, list] : listeners_) {
        for (auto& l : list) {
            if (l->hasOwner && l->owner.lock().get() == owner) l->live = false;
        }
        std::erase_if(list, [](const auto& l) { return !l->live; });
    }
}

std::size_t MessageDispatcher::listenerCount(std::string_view type) const {
    auto it = listeners_.find(std::string(type));
    return it == listeners_.end() ? 0 : it->second.size();
}

void MessageDispatcher::send(std::string type, Payload payload, GameObject* sender,
                             float delaySeconds) {
    Message m{std::move(type), std::move(payload), sender ? sender->ref() : Ref<GameObject>{}};
    // Zero and negative delays are delivered immediately.
    if (delaySeconds > 0) {
        delayed_.push_back({World::current().clock().time() + delaySeconds, std::move(m)});
        return;
    }
    deliver(m);
}

void MessageDispatcher::deliver(const Message& m) {
    delivered.raise(m);
    auto it = listeners_.find(m.type);
    if (it == listeners_.end()) return;
    // Handlers may add or remove listeners of this type, which would invalidate iteration over the
    // stored list. Ones added now first hear the next message.
    auto snapshot = it->second;
    for (auto& l : snapshot) {
        if (!l->live) continue;
        if (l->hasOwner) {
            auto owner = l->owner.lock();
            // An owned listener dies with its component: it is marked here and erased after the
            // loop.
            if (!owner || owner->isDestroyed()) {
                l->live = false;
                continue;
            }
        }
        if (l->expects != std::variant_npos && l->expects != m.payload.index()) {
            Log::write("Message '" + m.type + "' carries a " +
                       payloadTypeName(m.payload.index()) + " payload; a listener expects " +
                       payloadTypeName(l->expects) + " and is skipped");
            continue;
        }
        l->handler(m);
    }
    // Looked up again because a handler that registers a new type can rehash the map and
    // invalidate the iterator.
    if (auto again = listeners_.find(m.type); again != listeners_.end()) {
        std::erase_if(again->second, [](const auto& l) { return !l->live; });
    }
}

void MessageDispatcher::tick() {
    if (delayed_.empty()) return;
    const double now = World::current().clock().time();
    std::vector<Message> due;
    std::erase_if(delayed_, [&](Delayed& d) {
        // The small tolerance lets a message due at 1.0000005 go out at time 1.0.
        if (d.dueAt > now + 1e-6) return false;
        due.push_back(std::move(d.message));
        return true;
    });
    // Delivered only after the list is settled, since handlers may queue further delayed messages.
    for (auto& m : due) deliver(m);
}

}  // namespace engine
