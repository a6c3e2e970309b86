#pragma once
// The background music: the audio source on the object named "MusicManager", which plays the
// music clip. A single instance kept across scene loads. At start it follows the "music"
// preference (1 on, 2 off; none stored: it stores 1 and plays); at quit it stores whether music
// is on. Other parts find the object by name, read musicStatus and stop or play its source
// (the advertising layer pauses it around an advert without touching musicStatus).
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/menus/SceneObjects.h"

namespace shell {

class MusicManager : public engine::Component {
  public:
    static constexpr std::string_view kObjectName = objects::kMusicManager;

    static MusicManager* Instance();

    void awake() override;
    void start() override;
    void onApplicationQuit() override;

    // The music switch of the settings screen: plays or stops the music, sets musicStatus to
    // match and stores the preference at once.
    void setMusicOn(bool on);

    // Music is on.
    bool musicStatus = false;

  private:
    static engine::Ref<MusicManager>& instanceSlot();
    void storePreference() const;
};

}  // namespace shell
