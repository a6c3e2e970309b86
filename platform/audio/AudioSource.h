#pragma once
// A sound channel on an object: it holds one clip and plays it from the start on request. A new
// play replaces what the source was playing, and so does putting a different clip on it while it
// plays (the old sound stops). Separate sources sound over each other.
//
// Settings: loop (applies from the next play), volume 0..1 and mute (both apply at once). An
// inactive or disabled source does not play, and disabling or destroying it stops its sound.
#include <memory>

#include "platform/audio/Mixer.h"
#include "platform/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
  public:
    AudioSource();

    // A null clip is allowed: playing it sounds nothing.
    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    void play();
    void stop();
    bool isPlaying() const;

    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // Clamped to 0..1.
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setMute(bool mute);
    bool mute() const { return mute_; }

    AudioSourceId id() const { return id_; }

    void onDisable() override;
    void onDestroy() override;

  private:
    float mixedVolume() const { return mute_ ? 0.0f : volume_; }

    AudioSourceId id_;
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
};

}  // namespace engine
