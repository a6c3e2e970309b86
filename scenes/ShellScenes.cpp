/*
 * Gathers the start-up registrations of the shell: one call registers the sticker templates first
 * and then each screen under its own scene name.
 */
#include "scenes/ShellScenes.h"

#include "shell/stickers/StickerTemplates.h"

namespace scenes {

void registerShellScenes() {
    shell::StickerTemplates::registerAll();
    shellscenes::registerMenuScreen();
    shellscenes::registerLevelScreen();
    shellscenes::registerSettingScreen();
    shellscenes::registerCreditScreen();
    shellscenes::registerStatsScene();
    shellscenes::registerStickerScene();
    shellscenes::registerProgressScene();
}

}  // namespace scenes
