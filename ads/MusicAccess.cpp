/*
 * Looks up the music object by name in the current world on each call and runs one small action on
 * its audio source, so no pointer is kept between calls.
 */
#include "ads/MusicAccess.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "shell/MusicManager.h"
#include "shell/menus/SceneObjects.h"

namespace ads {
namespace {

template <class F>
bool withMusic(F&& f) {
    engine::GameObject* object = engine::World::current().find(shell::objects::kMusicManager);
    auto* music = object ? object->getComponent<shell::MusicManager>() : nullptr;
    auto* source = object ? object->getComponent<engine::AudioSource>() : nullptr;
    if (!music || !source) {
        engine::Log::write("no \"" + std::string(shell::objects::kMusicManager) +
                           "\" with its music source");
        return false;
    }
    // True means the object was found, not that f ran: with musicStatus off the source is left
    // alone.
    if (music->musicStatus) f(*source);
    return true;
}

}  // namespace

bool MusicAccess::stopIfOn() {
    return withMusic([](engine::AudioSource& s) { s.stop(); });
}

bool MusicAccess::playIfOn() {
    return withMusic([](engine::AudioSource& s) { s.play(); });
}

}  // namespace ads
