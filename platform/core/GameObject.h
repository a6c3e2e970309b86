#pragma once
// A named object of a scene: a transform, an activation flag, components and children.
// Objects are made through World::createObject (or a template's instantiation) and removed with
// World::destroy; the scene owns root objects and each object owns its components and children.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Deactivating calls onDisable and stops the timed routines of every component below;
    // activating wakes components that never ran awake, then calls onEnable.
    void setActive(bool active);

    bool isPendingDestroy() const { return pendingDestroy_; }
    bool isDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->isPendingDestroy()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->isPendingDestroy()) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }

    // This object first, then its descendants depth-first. Inactive objects are skipped unless
    // includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        auto all = getComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(*this, includeInactive, out);
        return out;
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<GameObject> ref() { return Ref<GameObject>(weak_from_this()); }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    template <class T>
    static void collectInChildren(const GameObject& o, bool includeInactive, std::vector<T*>& out) {
        if (o.pendingDestroy_) return;
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (T* t : o.getComponents<T>()) out.push_back(t);
        for (const auto& child : o.transform_.children_) {
            collectInChildren<T>(*child, includeInactive, out);
        }
    }

    void attachComponent(std::shared_ptr<Component> component);

    std::string name_;
    Transform transform_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;  // a root kept across scene loads
    bool reverseStart_ = false;
};

// A weak reference to a component or object, as its own type.
template <class T>
Ref<T> refTo(T* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<GameObject, T>) {
        return target->ref();
    } else {
        return target->template refAs<T>();
    }
}

}  // namespace engine
