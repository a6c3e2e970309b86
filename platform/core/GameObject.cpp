/*
 * Tracks an object's activation and its component list, and passes the changes that matter on to
 * the current World.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace engine {

GameObject::~GameObject() {
    destroyed_ = true;
    for (auto& c : components_) c->destroyed_ = true;
}

GameObject* GameObject::parent() const {
    return transform_.parent_ ? &transform_.parent_->gameObject() : nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent()) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    // An inactive ancestor masks this flag, so effective activity is sampled before and after the
    // write; World hears nothing when the two agree.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was == now) return;
    if (now) {
        World::current().onActivated(*this);
    } else {
        World::current().onDeactivated(*this);
    }
}

void GameObject::attachComponent(std::shared_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move below empties the pointer; the owner is already set when World is
    // told.
    Component& c = *component;
    components_.push_back(std::move(component));
    World::current().onComponentAttached(c);
}

}  // namespace engine
