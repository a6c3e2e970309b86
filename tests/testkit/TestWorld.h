#pragma once
// The shared test fixture: a fresh world with a fresh data folder, the developer log and the
// messages captured, the headless clock stepped by hand at 60 frames per second, and pointer
// helpers that tap or drag in world coordinates through the real pointer input.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"
#include "platform/message/MessageDispatcher.h"
#include "tests/testkit/TempFolder.h"

namespace testkit {

class TestWorld {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    engine::World& world() { return world_; }
    engine::GameObject& create(std::string name, engine::GameObject* parent = nullptr);
    // Loads one of the application's scenes (registered on first use).
    bool loadScene(std::string_view name);
    // The application's scenes, templates and game families, registered once per process.
    static void registerApplication();
    engine::GameObject* find(std::string_view name) const { return world_.find(name); }

    void step(int frames = 1);
    void stepSeconds(double seconds);
    double time() const { return world_.clock().time(); }

    // Press and release on the object's collider centre (or its position), one frame each.
    void tap(engine::GameObject& target);
    void tapWorld(engine::Vec2 world);
    // Press at `from`, move in `frames` steps to `to`, release there.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    void pressWorld(engine::Vec2 world);
    void moveWorld(engine::Vec2 world);
    void releaseWorld(engine::Vec2 world);

    const engine::LogCapture& log() const { return log_; }
    // Messages delivered since the world began, optionally of one type only.
    std::vector<engine::Message> messages(std::string_view type = {}) const;
    void clearMessages() { messages_.clear(); }

    // A fresh folder per test, ending with a separator; removed at the end.
    const std::string& dataDir() const { return dataDir_; }
    void reverseStartOrder(engine::GameObject& o) { world_.reverseStartOrder(o); }

  private:
    TempFolder folder_;
    std::string dataDir_;
    engine::LogCapture log_;
    engine::World world_;
    std::vector<engine::Message> messages_;
};

}  // namespace testkit
