#pragma once
// Placement of a GameObject: local position, Euler rotation (degrees, applied about z, then x,
// then y) and scale relative to the parent, and the parent/children hierarchy. World values are
// derived from the parents' chain. An axis scaled to zero is never inverted: converting a world
// value into such a parent's space leaves that axis at 0.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }

    Vec3 eulerAngles() const;  // world, each in [0, 360)
    void setEulerAngles(Vec3 world);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }

    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    // The product of the scales up the chain.
    Vec3 lossyScale() const;

    Rotation rotation() const;  // world
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // The object's own axes in world space.
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

    // Moves along the object's own axes (selfSpace) or the world's.
    void translate(Vec3 delta, bool selfSpace = true);
    // Adds Euler degrees to the local rotation.
    void rotate(Vec3 eulerDegrees) { localEuler_ += eulerDegrees; }

    Transform* parent() const { return parent_; }
    // Moves the object under a new parent (nullptr: to the scene's roots). With
    // keepWorldPlacement the world position, rotation and scale stay as they were; otherwise
    // the local values stay. Refused (logged) when the new parent is the object or below it.
    void setParent(Transform* newParent, bool keepWorldPlacement = true);

    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const;
    // A descendant by path of names below this object: "Panel/Button".
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
