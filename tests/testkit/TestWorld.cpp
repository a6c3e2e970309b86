/*
 * Runs an engine world in a temporary data folder with a fixed random seed and steps it in frames
 * of constant length, so runs are repeatable. Input helpers take world coordinates, convert them
 * through the main camera and step one frame per event, so the world handles each event before the
 * next. Delivered messages are collected for tests to inspect.
 */
#include "tests/testkit/TestWorld.h"

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioClips.h"
#include "platform/core/Config.h"
#include "platform/core/Random.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Resources.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/web/HttpPumpSystem.h"
#include "scenes/Scenes.h"

namespace testkit {
namespace {

engine::Vec2 toScreen(engine::Vec2 world) {
    // Points are taken on the plane z = 0.
    engine::Vec3 s = engine::Camera::mainView().worldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

}  // namespace

TestWorld::TestWorld() : dataDir_(folder_.withSlash()) {
    engine::DataFolder::set(dataDir_);
    engine::Preferences::open(dataDir_);
    engine::AudioClips::setRoot(engine::Resources::assetsFolder());
    // Tests never reach outside this machine: the menu scenes' internet probe asks a port
    // of 127.0.0.1 where nothing listens (a test of the probe points it at its own server).
    engine::Config::set("probe.url", "http://127.0.0.1:1/");
    engine::Random::seed(1234);
    world_.system<engine::HttpPumpSystem>();
    engine::MessageDispatcher::get().delivered.attach(
        [this](const engine::Message& m) { messages_.push_back(m); });
}

TestWorld::~TestWorld() {
    engine::DataFolder::set("");
}

engine::GameObject& TestWorld::create(std::string name, engine::GameObject* parent) {
    return world_.createObject(std::move(name), parent);
}

void TestWorld::registerApplication() {
    // Shared by the whole process: registration happens on the first call, and later calls, from
    // loadScene or a state guard, do nothing.
    static bool registered = false;
    if (!registered) {
        scenes::registerAll();
        registered = true;
    }
}

bool TestWorld::loadScene(std::string_view name) {
    registerApplication();
    return world_.loadSceneNow(name);
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) world_.step(kFrame);
}

void TestWorld::stepSeconds(double seconds) {
    // Rounds to the nearest whole frame, so less than half a frame steps nothing.
    step(static_cast<int>(seconds / kFrame + 0.5));
}

void TestWorld::pressWorld(engine::Vec2 w) {
    engine::PointerInput::get().press(toScreen(w));
    step();
}

void TestWorld::moveWorld(engine::Vec2 w) {
    engine::PointerInput::get().moveTo(toScreen(w));
    step();
}

void TestWorld::releaseWorld(engine::Vec2 w) {
    engine::PointerInput::get().release(toScreen(w));
    step();
}

void TestWorld::tapWorld(engine::Vec2 w) {
    pressWorld(w);
    releaseWorld(w);
}

void TestWorld::tap(engine::GameObject& target) {
    engine::Vec3 at = target.transform().position();
    // A collider may sit away from its object's position, so its centre is preferred as the point
    // to hit.
    if (auto* c = target.getComponent<engine::Collider2D>()) at = c->worldCenter();
    tapWorld(at.xy());
}

void TestWorld::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    pressWorld(from);
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames t is 0.25, 0.5, 0.75 and 1, so the last move reaches the target before the
        // release. Press and release add a frame each, 6 in all; zero frames leaves just those
        // two.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        moveWorld(from + (to - from) * t);
    }
    releaseWorld(to);
}

std::vector<engine::Message> TestWorld::messages(std::string_view type) const {
    // An empty type means no filter.
    if (type.empty()) return messages_;
    std::vector<engine::Message> out;
    for (const auto& m : messages_) {
        if (m.type == type) out.push_back(m);
    }
    return out;
}

}  // namespace testkit
