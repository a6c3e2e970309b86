/*
 * Assembles a game scene by hand inside a test world and gives tests short ways to drive and read
 * it. The order of calls matters: the registry is filled first, then buildScene adds whatever it
 * holds at that moment to the manager object. The accessors for games and components need that
 * object, whose pointer is null until then. Sounds are checked through the headless mixer's
 * history, looked up by the names of the voice and effect objects.
 */
#include "tests/testkit/GameSceneFixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/audio/AudioClips.h"
#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/UiText.h"
#include "shell/AnswerVars.h"
#include "shell/CategoryTable.h"
#include "shell/GameDecider.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"
#include "shell/menus/SceneObjects.h"
#include "tests/testkit/QuestionServices.h"

namespace testkit {
namespace {

// Silence of the given length: 8-bit mono PCM at 1000 frames per second.
void writeClip(const std::filesystem::path& file, float seconds) {
    // Clip paths may contain folders, as in "audio/questions/multiply", and an output stream does
    // not create them.
    std::filesystem::create_directories(file.parent_path());
    // Adding 0.5 rounds to the nearest frame: 0.25 seconds gives 250 frames. A frame is one byte
    // here, so this is also the size of the sample data.
    const auto frames = static_cast<std::uint32_t>(seconds * 1000.0f + 0.5f);
    std::ofstream f(file, std::ios::binary);
    // Writes the lowest byte first, as WAV requires: put(1000, 4) produces E8 03 00 00.
    auto put = [&f](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    f.write("RIFF", 4);
    // The RIFF size counts what follows these first 8 bytes: 4 for "WAVE", 24 for the format
    // chunk, 8 for the data header, then the samples. A clip of 250 frames gives 286.
    put(36 + frames, 4);
    f.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(1000, 4);  // frames per second
    put(1000, 4);  // bytes per second
    put(1, 2);     // block size
    put(8, 2);     // bits
    f.write("data", 4);
    put(frames, 4);
    // 8-bit PCM is unsigned with its midpoint at 0x80, so silence is this value and not zero.
    f << std::string(frames, static_cast<char>(0x80));
}

}  // namespace

GameSceneFixture::GameSceneFixture() : clipDir_(tw.dataDir() + "clips/") {
    std::filesystem::create_directories(clipDir_);
    engine::AudioClips::setRoot(clipDir_);
    engine::HeadlessMixer::get().clearHistory();
    // The first read returns 7,777,777 and the second 15,555,554. The lambda holds this fixture's
    // address; guard_ puts the earlier source back when the fixture goes.
    engine::TickClock::setSource([this] { return ++ticks_ * 7'777'777; });
    shell::ParticleManager::registerTemplates();
}

GameSceneFixture::~GameSceneFixture() {
    engine::AudioClips::setRoot("");
    engine::AudioClips::clearCache();
    if (builtAssets_) engine::Resources::setAssetsFolder("");
}

void GameSceneFixture::useFamilies(std::initializer_list<const shell::GameFamily*> families) {
    shell::GameRegistry::clear();
    for (const shell::GameFamily* family : families) shell::GameRegistry::addFamily(*family);
    for (std::string_view name : shell::categoryGames()) {
        if (shell::GameRegistry::has(name)) continue;
        shell::GameRegistry::add(std::string(name),
                                 [name](engine::GameObject& o) -> shell::QuestionGame& {
                                     return o.addComponent<StandInGame>(std::string(name));
                                 });
    }
}

void GameSceneFixture::useBuiltAssets() {
    builtAssets_ = true;
    engine::Resources::setAssetsFolder(LG_BINARY_DIR "/assets");
    // From here on clips are looked up in the build's assets, while addClip still writes below
    // clipDir_.
    engine::AudioClips::setRoot(LG_BINARY_DIR "/assets");
    engine::AudioClips::clearCache();
}

void GameSceneFixture::addClip(std::string_view path, float seconds) {
    writeClip(clipDir_ + std::string(path) + ".wav", seconds);
    // Drops cached lookups, so that a path asked for before the file was written or replaced is
    // read again.
    engine::AudioClips::clearCache();
}

void GameSceneFixture::buildScene(int category) {
    engine::World& w = tw.world();
    {
        engine::World::BuildBatch batch(w);
        auto& camera = w.createObject("Main Camera");
        camera.transform().setPosition({5.12f, 3.84f, -10.0f});
        camera.addComponent<engine::Camera>();
        shell::MainAppManager::getOrCreate();
        gameboard_ = &w.createObject(std::string(shell::objects::kGameboard));
        gameboard_->addComponent<engine::SpriteRenderer>();

        auto& mascot = w.createObject(std::string(shell::objects::kCharacterAvatar));
        mascot.addComponent<engine::SpriteRenderer>();
        auto& anim = mascot.addComponent<engine::Animator>();
        for (std::string_view state :
             {shell::objects::kIdle, shell::objects::kYes, shell::objects::kNo}) {
            // Each state is one plain 4 by 4 sprite named after it, so mascotState() can tell the
            // states apart without any picture file.
            anim.addState(std::string(state), {engine::Sprite::solid(std::string(state), 4, 4,
                                                                     engine::Color::white())});
        }

        addQuestionServices(w);

        gameManager_ = &w.createObject(std::string(shell::objects::kGameManager));
        gameManager_->addComponent<shell::GameDecider>();
        gameManager_->addComponent<shell::AnswerVars>();
        shell::GameRegistry::addAllTo(*gameManager_);
    }
    // Set after the batch has closed, when the holder made above and all the scene's objects
    // exist.
    shell::MainAppManager::Instance()->setLevel(category);
}

shell::QuestionGame& GameSceneFixture::game(std::string_view className) {
    shell::QuestionGame* g = shell::GameRegistry::find(*gameManager_, className);
    if (!g) {
        ADD_FAILURE() << "no " << className << " on GameManager";
        // A reference cannot stand for a missing game, so after recording the failure this leaves
        // the test body by exception.
        throw std::runtime_error("missing game");
    }
    return *g;
}

int GameSceneFixture::correctAnswer() {
    return component<shell::AnswerVars>().correctAnswer;
}

std::string GameSceneFixture::mascotState() {
    engine::GameObject* mascot = tw.find(shell::objects::kCharacterAvatar);
    return mascot->getComponent<engine::Animator>()->currentState();
}

std::string GameSceneFixture::questionLine() {
    return shell::QuestionManager::questionLine()->text();
}

std::vector<std::string> GameSceneFixture::voiceClips() const {
    return engine::HeadlessMixer::get().clipsPlayedOn(kVoiceObject);
}

std::vector<std::string> GameSceneFixture::fxClips() const {
    return engine::HeadlessMixer::get().clipsPlayedOn(kFxObject);
}

void GameSceneFixture::clearSounds() {
    engine::HeadlessMixer::get().clearHistory();
}

std::vector<std::string> GameSceneFixture::promptSlots() {
    std::vector<std::string> out;
    for (const auto& clip : shell::QuestionAnswerAudio::slots()) {
        // Empty slots are kept as "" so that an index in the result equals the slot's index.
        out.push_back(clip ? clip->path() : "");
    }
    return out;
}

bool GameSceneFixture::stepUntil(const std::function<bool()>& done, double seconds) {
    // The limit is in world time, not wall time. The condition is tested before the limit, so one
    // that already holds returns true without a step, even with zero seconds.
    const double until = tw.time() + seconds;
    while (!done()) {
        if (tw.time() >= until) return false;
        tw.step();
    }
    return true;
}

}  // namespace testkit
