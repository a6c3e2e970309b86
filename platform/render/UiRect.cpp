/*
 * Turns the element's local rectangle into bounds through its transform.
 */
#include "platform/render/UiRect.h"

#include "platform/core/Transform.h"

namespace engine {

Bounds UiRect::bounds() const {
    return Bounds::aroundRect(transform(), rectOrigin(), size_);
}

}  // namespace engine
