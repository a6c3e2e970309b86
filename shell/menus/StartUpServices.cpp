/*
 * Makes the services that outlast a scene, so a scene calls ensure() before building its own
 * objects. The category holder comes first, then music and button sound where no instance exists,
 * then the application's extra services.
 */
#include "shell/menus/StartUpServices.h"

#include <string>
#include <utility>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shell/AudioManager.h"
#include "shell/MainAppManager.h"
#include "shell/MusicManager.h"

namespace shell {
namespace {

// Kept inside a function so that it is constructed at first use, whatever the order in which other
// statics are set up.
std::function<void(engine::World&)>& extraServices() {
    static std::function<void(engine::World&)> make;
    return make;
}

}  // namespace

void StartUpServices::setExtraServices(std::function<void(engine::World&)> make) {
    extraServices() = std::move(make);
}

void StartUpServices::ensure(engine::World& world) {
    MainAppManager::getOrCreate();
    // Repeated calls find the instance and skip the block, so the loop is not made twice.
    if (!MusicManager::Instance()) {
        engine::GameObject& music = world.createObject(std::string(MusicManager::kObjectName));
        auto& source = music.addComponent<engine::AudioSource>();
        source.setClip(engine::AudioClips::load("audio/music/loop"));
        source.setLoop(true);
        source.setVolume(0.5f);
        music.addComponent<MusicManager>();
    }
    if (!AudioManager::Instance()) {
        engine::GameObject& button = world.createObject("AudioManager");
        button.addComponent<engine::AudioSource>().setClip(
            engine::AudioClips::load("audio/fx/button"));
        button.addComponent<AudioManager>();
    }
    // An empty std::function throws when called, so it is tested first; an application that sets
    // no extras gets only the services above.
    if (extraServices()) extraServices()(world);
}

}  // namespace shell
