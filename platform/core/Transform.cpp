/*
 * Keeps placement relative to a parent and derives world values on demand by walking up to the
 * root. Nothing is cached, so moving a parent shows in its descendants at their next read. Setters
 * of world values go the other way, through the inverse of the parent's placement. Reparenting
 * also hands ownership of the object between a parent's child list and World's roots.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {
namespace {

// Division that leaves an axis scaled to (almost) zero at 0 instead of blowing up.
float safeDivide(float v, float s) { return std::fabs(s) < 1e-12f ? 0.0f : v / s; }

Vec3 safeDivide(Vec3 v, Vec3 s) {
    return {safeDivide(v.x, s.x), safeDivide(v.y, s.y), safeDivide(v.z, s.z)};
}

}  // namespace

Rotation Transform::rotation() const {
    Rotation local = Rotation::fromEuler(localEuler_);
    return parent_ ? parent_->rotation() * local : local;
}

// Scales multiply axis by axis, ignoring any rotation between the levels.
Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

// Scales, rotates, then shifts: at position (10, 0) with scale 2 and a 90 degree turn about z,
// local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::scale(lossyScale(), local);
}

// Undoes transformPoint in reverse order. An axis scaled to zero cannot be recovered and reads 0.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 d = rotation().transposed() * (world - position());
    return safeDivide(d, lossyScale());
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
}

Vec3 Transform::eulerAngles() const { return rotation().toEuler(); }

void Transform::setEulerAngles(Vec3 world) {
    if (!parent_) {
        localEuler_ = world;
        return;
    }
    localEuler_ = (parent_->rotation().transposed() * Rotation::fromEuler(world)).toEuler();
}

void Transform::translate(Vec3 delta, bool selfSpace) {
    if (selfSpace) {
        // The delta is turned with the object but not scaled, so its length stays in world units.
        setPosition(position() + rotation() * delta);
    } else {
        setPosition(position() + delta);
    }
}

Transform* Transform::child(std::size_t index) const {
    return index < children_.size() ? &children_[index]->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    // An empty path returns this transform, and "a//b" finds the same as "a/b". The first live
    // child with a matching name is final: a later sibling of that name is not tried if the rest
    // of the path fails.
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& c : at->children_) {
            if (!c->isPendingDestroy() && c->name() == part) {
                next = &c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

// A transform counts as its own child here, which lets setParent refuse itself and its descendants
// with one test.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i) {
        if (parent_->children_[i].get() == owner_) return static_cast<int>(i);
    }
    return 0;
}

void Transform::setParent(Transform* newParent, bool keepWorldPlacement) {
    if (newParent == parent_) return;
    if (newParent && newParent->isChildOf(*this)) {
        Log::write("Cannot parent '" + owner_->name() + "' under itself or its own child");
        return;
    }
    World& w = World::current();
    // Placement and activity are computed through parent_, so they must be read before the link
    // changes.
    const Vec3 worldPos = position();
    const Rotation worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();

    // Holds the object while it is in neither list; otherwise the erase could drop the last
    // reference and destroy this transform midway.
    std::shared_ptr<GameObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const auto& c) { return c.get() == owner_; });
        if (it != siblings.end()) {
            self = *it;
            siblings.erase(it);
        }
    } else {
        self = w.releaseRoot(*owner_);
    }
    if (!self) return;

    parent_ = newParent;
    if (newParent) {
        owner_->persistent_ = false;
        newParent->children_.push_back(std::move(self));
    } else {
        w.adoptRoot(std::move(self));
    }

    if (keepWorldPlacement) {
        // parent_ is already the new one, so the saved world values convert into its space: world
        // scale 6 under a parent scaled 2 gives local 3.
        setPosition(worldPos);
        if (parent_) {
            localEuler_ = (parent_->rotation().transposed() * worldRot).toEuler();
            localScale_ = safeDivide(worldScale, parent_->lossyScale());
        } else {
            localEuler_ = worldRot.toEuler();
            localScale_ = worldScale;
        }
    }

    // World is told last, once links and placement are final.
    const bool nowActive = owner_->activeInHierarchy();
    if (wasActive && !nowActive) w.onDeactivated(*owner_);
    if (!wasActive && nowActive) w.onActivated(*owner_);
}

}  // namespace engine
