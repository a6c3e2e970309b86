#pragma once
// The ad object over scripted ad networks: a fresh test world with the music service, the
// scripted general and kid-safe clients installed, and helpers to count the scheduler's events
// and to bring the probe's answer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdObject.h"
#include "ads/AdmobController.h"
#include "ads/SuperAwesomeScript.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/AdNotifications.h"
#include "platform/ads/scripted/ScriptedGeneralNetwork.h"
#include "platform/ads/scripted/ScriptedKidSafeNetwork.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Config.h"
#include "platform/message/MessageDispatcher.h"
#include "platform/storage/Preferences.h"
#include "shell/MusicManager.h"
#include "shell/PreferenceKeys.h"
#include "tests/testkit/TestWorld.h"

namespace adstest {

// Counts the raises of one static event while it lives.
class EventCounter {
  public:
    explicit EventCounter(engine::Event<>& event) : event_(event) {
        id_ = event_.attach([this] { ++count; });
    }
    ~EventCounter() { event_.detach(id_); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;
    int count = 0;

  private:
    engine::Event<>& event_;
    int id_ = 0;
};

class AdsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ads::AdNotifications::clear();
        engine::ads::AdNetworks::install(general, kidSafe);
    }
    void TearDown() override {
        engine::ads::AdNetworks::reset();
        engine::ads::AdNotifications::clear();
        engine::Config::reset();
    }

    // "MusicManager" with its source, music on or off.
    engine::AudioSource& addMusic(bool on) {
        // The service follows the stored setting at its start.
        engine::Preferences::setInt(shell::prefs::kMusic,
                                    on ? shell::prefs::kMusicOn : shell::prefs::kMusicOff);
        engine::GameObject& music = tw.create("MusicManager");
        auto& source = music.addComponent<engine::AudioSource>();
        source.setClip(engine::AudioClips::load("audio/music/loop"));
        source.setLoop(true);
        music.addComponent<shell::MusicManager>();
        return source;
    }

    // The ad object, built and started (one frame).
    void buildAds() {
        object = &ads::AdObject::build(tw.world());
        tw.step();
        manager = object->getComponent<ads::AdManager>();
        admob = object->getComponent<ads::AdmobController>();
        superA = object->getComponent<ads::SuperAwesomeScript>();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(admob, nullptr);
        ASSERT_NE(superA, nullptr);
    }

    void online(bool on = true) { engine::MessageDispatcher::get().send("OnNetWorkCheck", on); }
    void sceneOver(float points = 1.0f) {
        engine::MessageDispatcher::get().send("OnSceneOver", points);
    }
    void questionOver(float points = 1.0f) {
        engine::MessageDispatcher::get().send("QUESTIONOVER", points);
    }

    std::shared_ptr<engine::ads::ScriptedGeneralNetwork> general =
        std::make_shared<engine::ads::ScriptedGeneralNetwork>();
    std::shared_ptr<engine::ads::ScriptedKidSafeNetwork> kidSafe =
        std::make_shared<engine::ads::ScriptedKidSafeNetwork>();
    testkit::TestWorld tw;
    engine::GameObject* object = nullptr;
    ads::AdManager* manager = nullptr;
    ads::AdmobController* admob = nullptr;
    ads::SuperAwesomeScript* superA = nullptr;
};

}  // namespace adstest
