#include "platform/input/PointerInput.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Scenery.h"
#include "platform/render/UiCanvas.h"

namespace engine {
namespace {

// The highest drawing order among the object's components; nullopt when nothing draws.
std::optional<int> drawOrderOf(const GameObject& o) {
    std::optional<int> best;
    for (const auto& c : o.components()) {
        if (c->isPendingDestroy()) continue;
        if (auto order = c->drawOrder(); order && (!best || *order > *best)) best = order;
    }
    return best;
}

// True when a hit at depth z with drawing order `order` goes before the best one so far.
bool beats(float z, std::optional<int> order, float bestZ, std::optional<int> bestOrder) {
    if (z != bestZ) return z < bestZ;
    if (order != bestOrder) return !bestOrder || (order && *order > *bestOrder);
    return true;  // the later one in the scene's order
}

bool canReceive(const GameObject& o) {
    return !o.isPendingDestroy() && o.activeInHierarchy();
}

}  // namespace

void PointerInput::press(Vec2 screen) {
    queue_.push_back({Kind::Press, screen});
}

void PointerInput::moveTo(Vec2 screen) {
    queue_.push_back({Kind::Move, screen});
}

void PointerInput::release(Vec2 screen) {
    queue_.push_back({Kind::Release, screen});
}

GameObject* PointerInput::hitTest(Vec2 world) const {
    GameObject* best = nullptr;
    float bestZ = 0;
    std::optional<int> bestOrder;
    // Beyond the rows the camera shows the world in, only the UI and the scenery are there.
    const bool worldShown = Camera::mainView().showsHeight(world.y);
    for (Collider2D* c : World::current().findObjectsOfType<Collider2D>()) {
        if (!c->enabled() || c->isPendingDestroy() || !c->overlapPoint(world)) continue;
        GameObject& o = c->gameObject();
        if (&o == best) continue;
        if (!worldShown && !UiCanvas::of(o) && !Scenery::holds(o)) continue;
        const float z = o.transform().position().z;
        const std::optional<int> order = drawOrderOf(o);
        if (!best || beats(z, order, bestZ, bestOrder)) {
            best = &o;
            bestZ = z;
            bestOrder = order;
        }
    }
    return best;
}

void PointerInput::deliver(Call call) {
    GameObject* o = pressed_.get();
    if (!o || !canReceive(*o)) return;
    World& world = World::current();
    const auto components = o->components();  // handlers may add or remove components
    for (const auto& c : components) {
        // Checked for every component: the previous handler may have removed or hidden the object
        // (a component waiting for its object's destroy counts as pending itself).
        if (c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
        world.ensureStarted(*c);
        if (c->isPendingDestroy() || !c->isActiveAndEnabled()) continue;
        try {
            switch (call) {
                case Call::Down:
                    c->onPointerDown();
                    break;
                case Call::Drag:
                    c->onPointerDrag();
                    break;
                case Call::Up:
                    c->onPointerUp();
                    break;
            }
        } catch (const std::exception& e) {
            Log::write("Pointer call of a component on '" + o->name() + "' failed: " + e.what());
        } catch (...) {
            Log::write("Pointer call of a component on '" + o->name() + "' failed");
        }
    }
}

void PointerInput::releasePressed(bool dragFirst) {
    if (dragFirst) deliver(Call::Drag);
    deliver(Call::Up);
    pressed_.reset();
    down_ = false;
}

void PointerInput::tick() {
    auto events = std::move(queue_);
    queue_.clear();
    pressedThisFrame_ = false;
    for (const Event& e : events) {
        position_ = e.screen;
        switch (e.kind) {
            case Kind::Press: {
                if (down_) releasePressed(false);
                down_ = true;
                pressedThisFrame_ = true;
                const Vec3 world =
                    Camera::mainView().screenToWorldPoint({e.screen.x, e.screen.y, 0});
                pressed_ = refTo(hitTest(world.xy()));
                deliver(Call::Down);
                break;
            }
            case Kind::Move:
                break;
            case Kind::Release:
                if (down_) releasePressed(!pressedThisFrame_);
                break;
        }
    }
    if (down_ && !pressedThisFrame_) deliver(Call::Drag);
}

}  // namespace engine
