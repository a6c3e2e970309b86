#pragma once
// A small game scene for the shell's tests: camera, category holder, game board, voice channel,
// effect channel, question line and "GameManager" with AnswerVars, over a folder of generated
// clips of chosen lengths, the recording mixer and a tick clock that moves on with every read.
// The game registry starts empty for each test; the guard puts the application's games, the
// tick source and the other process-wide state back after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiText.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/QuestionServices.h"
#include "tests/testkit/TestWorld.h"

namespace shelltest {

namespace detail {

inline void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

inline void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xffff));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

// 8-bit mono PCM at 1000 frames per second: one frame per millisecond.
inline void writeWav(const std::filesystem::path& file, float seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * 1000.0f + 0.5f);
    std::ofstream f(file, std::ios::binary);
    f.write("RIFF", 4);
    put32(f, 36 + frames);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);     // PCM
    put16(f, 1);     // mono
    put32(f, 1000);  // frames per second
    put32(f, 1000);  // bytes per second
    put16(f, 1);     // block size
    put16(f, 8);     // bits
    f.write("data", 4);
    put32(f, frames);
    const std::string silence(frames, static_cast<char>(0x80));
    f.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

}  // namespace detail

class ShellFixture : public ::testing::Test {
  protected:
    static constexpr const char* kVoiceObject = testkit::kVoiceObject;
    static constexpr const char* kFxObject = testkit::kFxObject;

    void SetUp() override;
    void TearDown() override;

    // A WAV file of that length under the clip folder, found by AudioClips at `path`.
    void addClip(std::string_view path, float seconds);
    // Clips for the praise and try-again voices and the two effect sounds.
    void addFeedbackClips();

    // Builds the scene objects; "GameManager" carries AnswerVars only.
    void buildScene();
    engine::GameObject& gameManager() { return *gameManager_; }

    // Clip paths started on the voice / effect channel since the last clearSounds().
    std::vector<std::string> voiceClips() const;
    std::vector<std::string> fxClips() const;
    void clearSounds();

    testkit::GlobalStateGuard guard_;
    testkit::TestWorld tw;
    std::string clipDir_;
    std::int64_t ticks_ = 0;
    engine::GameObject* gameManager_ = nullptr;
};

inline void ShellFixture::SetUp() {
    clipDir_ = tw.dataDir() + "clips/";
    std::filesystem::create_directories(clipDir_);
    engine::AudioClips::setRoot(clipDir_);
    engine::HeadlessMixer::get().clearHistory();
    engine::TickClock::setSource([this] { return ++ticks_ * 7'777'777; });
    shell::GameRegistry::clear();
    shell::ParticleManager::registerTemplates();
}

inline void ShellFixture::TearDown() {}

inline void ShellFixture::addClip(std::string_view path, float seconds) {
    const std::filesystem::path file = clipDir_ + std::string(path) + ".wav";
    std::filesystem::create_directories(file.parent_path());
    detail::writeWav(file, seconds);
    engine::AudioClips::clearCache();
}

inline void ShellFixture::addFeedbackClips() {
    for (int n = 1; n <= 7; ++n) {
        addClip("audio/positive/positive-" + std::to_string(n), 0.8f);
        addClip("audio/negative/negative-" + std::to_string(n), 0.9f);
    }
    addClip(shell::AudioFx::kCorrectPath, 0.4f);
    addClip(shell::AudioFx::kWrongPath, 0.3f);
}

inline void ShellFixture::buildScene() {
    engine::World& w = tw.world();
    engine::World::BuildBatch batch(w);
    auto& camera = w.createObject("Main Camera");
    camera.transform().setPosition({5.12f, 3.84f, -10.0f});
    camera.addComponent<engine::Camera>();
    w.createObject("MainAppManager").addComponent<shell::MainAppManager>();
    w.createObject("gameboard").addComponent<engine::SpriteRenderer>();

    testkit::addQuestionServices(w);

    gameManager_ = &w.createObject("GameManager");
    gameManager_->addComponent<shell::AnswerVars>();
}

inline std::vector<std::string> ShellFixture::voiceClips() const {
    return engine::HeadlessMixer::get().clipsPlayedOn(kVoiceObject);
}

inline std::vector<std::string> ShellFixture::fxClips() const {
    return engine::HeadlessMixer::get().clipsPlayedOn(kFxObject);
}

inline void ShellFixture::clearSounds() {
    engine::HeadlessMixer::get().clearHistory();
}

}  // namespace shelltest
