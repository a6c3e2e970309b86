#pragma once
// Marks the scenery of a scene (its background and what stands on it): drawn over the whole
// window at every shape, also where the main camera shows the world only between its shown
// rows (Camera.h), and reached by the pointer there too. Everything under the marked object
// counts.
#include "platform/core/Component.h"

namespace engine {

class GameObject;

class Scenery : public Component {
  public:
    // Whether the object or one above it is marked.
    static bool holds(const GameObject& object);
};

}  // namespace engine
