#pragma once
// The effect channel of the game scene: the correct sound and the wrong sound, on the audio
// source of the object that carries AudioFx (recorded at its start). Class-level operations;
// a new sound replaces the one playing. They return false when no channel is recorded.
#include <memory>

#include "platform/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace shell {

class AudioFx : public engine::Component {
  public:
    static constexpr const char* kCorrectPath = "audio/fx/correct";
    static constexpr const char* kWrongPath = "audio/fx/mini-wrong";

    void start() override;

    static bool playCorrectAudio();
    static bool playWrongAudio();

    static engine::AudioSource* audioFx();
};

}  // namespace shell
