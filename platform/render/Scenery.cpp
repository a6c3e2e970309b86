/*
 * Walks from the object up through its parents until it meets an enabled Scenery; a disabled one
 * does not end the walk.
 */
#include "platform/render/Scenery.h"

#include "platform/core/GameObject.h"

namespace engine {

bool Scenery::holds(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const auto* s = o->getComponent<Scenery>(); s && s->enabled()) return true;
    }
    return false;
}

}  // namespace engine
