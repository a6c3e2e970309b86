#pragma once
// The fixture of the menu, gate, settings and sticker tests: a fresh test world whose clip
// folder holds short generated clips for the button sound, the music and the gate's close
// sound, the recording mixer, the shell's scenes registered, and the links that would leave the
// app collected instead of opened.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/Config.h"
#include "platform/web/LinkOpener.h"
#include "scenes/GameScene.h"
#include "scenes/ShellScenes.h"
#include "shell/GameRegistry.h"
#include "tests/testkit/TestWorld.h"

namespace menutest {

// 8-bit mono PCM, 1000 frames a second.
inline void writeClip(const std::filesystem::path& file, float seconds) {
    std::filesystem::create_directories(file.parent_path());
    const auto frames = static_cast<std::uint32_t>(seconds * 1000.0f);
    auto put = [](std::ofstream& f, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    std::ofstream f(file, std::ios::binary);
    f.write("RIFF", 4);
    put(f, 36 + frames, 4);
    f.write("WAVEfmt ", 8);
    put(f, 16, 4);
    put(f, 1, 2);
    put(f, 1, 2);
    put(f, 1000, 4);
    put(f, 1000, 4);
    put(f, 1, 2);
    put(f, 8, 2);
    f.write("data", 4);
    put(f, frames, 4);
    f << std::string(frames, static_cast<char>(0x80));
}

class MenuWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string clips = tw.dataDir() + "clips/";
        for (const char* path : {"audio/fx/button", "audio/fx/gate-close"}) {
            writeClip(clips + path + ".wav", 0.2f);
        }
        writeClip(clips + "audio/music/loop.wav", 30.0f);
        engine::AudioClips::setRoot(clips);
        engine::HeadlessMixer::get().clearHistory();
        engine::TickClock::setSource([this] { return ++ticks_ * 7'777'777; });
        shell::GameRegistry::clear();
        scenes::GameScene::registerScene();
        scenes::registerShellScenes();
        engine::LinkOpener::setHook([this](const std::string& url) { links.push_back(url); });
    }

    void TearDown() override {
        engine::LinkOpener::setHook({});
        engine::TickClock::setSource({});
        engine::Config::reset();
    }

    bool load(std::string_view scene) { return tw.loadScene(scene); }
    std::string scene() { return tw.world().sceneName(); }

    // Taps the named object (a button) and steps one more frame, so a scene load it asked for
    // has happened.
    void tapObject(std::string_view name) {
        engine::GameObject* target = tw.find(name);
        ASSERT_NE(target, nullptr) << name;
        tw.tap(*target);
        tw.step();
    }

    int buttonSounds() const {
        return static_cast<int>(engine::HeadlessMixer::get().clipsPlayedOn("AudioManager").size());
    }

    testkit::TestWorld tw;
    std::vector<std::string> links;
    std::int64_t ticks_ = 0;
};

}  // namespace menutest
