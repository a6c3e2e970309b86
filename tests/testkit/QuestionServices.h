#pragma once
// The per-scene services of the question cycle that game and shell tests build by hand: the voice
// channel, the effect channel and the question line, under the names the game scene gives them.
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/render/UiText.h"
#include "shell/AudioFx.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace testkit {

inline constexpr const char* kVoiceObject = "QuestionAudio";
inline constexpr const char* kFxObject = "AudioFx";
inline constexpr const char* kQuestionLineObject = "QuestionLine";

inline void addQuestionServices(engine::World& w) {
    auto& voice = w.createObject(kVoiceObject);
    voice.addComponent<engine::AudioSource>();
    voice.addComponent<shell::QuestionAnswerAudio>();
    auto& fx = w.createObject(kFxObject);
    fx.addComponent<engine::AudioSource>();
    fx.addComponent<shell::AudioFx>();
    auto& line = w.createObject(kQuestionLineObject);
    line.addComponent<engine::UiText>();
    line.addComponent<shell::QuestionManager>();
}

}  // namespace testkit
