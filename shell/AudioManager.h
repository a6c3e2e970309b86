#pragma once
// The button sound of the menu, level, settings, credits and home buttons. A single instance
// kept across scene loads; its object carries the audio source whose clip is the button sound.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace shell {

class AudioManager : public engine::Component {
  public:
    static AudioManager* Instance();

    void awake() override;
    void start() override;

    // Plays the button sound from the start of its clip. False without a recorded source.
    static bool playPopButton();

  private:
    static engine::Ref<AudioManager>& instanceSlot();
};

}  // namespace shell
