/*
 * Starts a springing drop along the y axis when the component starts.
 */
#include "shell/menus/TitleTween.h"

#include "platform/tween/Tween.h"

namespace shell {

void TitleTween::start() {
    engine::Tween::moveFrom(gameObject(), {{"y", 14}, {"easetype", "spring"}, {"time", 1.0f}});
}

}  // namespace shell
