// The scripted player plays as a child: it presses where a thing is drawn, through the real
// pointer, drags the pieces a game offers, and logs a press that reached something else.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/NewTouch.h"
#include "shell/QuestionGame.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/autoplay/Autoplayer.h"
#include "tests/testkit/GameSceneFixture.h"

namespace {

// Where the pointer's calls reached this object, in world units.
class PointerTrail : public engine::Component {
  public:
    void onPointerDown() override { downs.push_back(world()); }
    void onPointerDrag() override { drags.push_back(world()); }
    void onPointerUp() override { ups.push_back(world()); }
    std::vector<engine::Vec2> downs, drags, ups;

  private:
    static engine::Vec2 world() {
        const engine::Vec2 s = engine::PointerInput::get().screenPosition();
        return engine::Camera::mainView().screenToWorldPoint({s.x, s.y, 0}).xy();
    }
};

// A one-unit square picture centred on its object at `at`, drawn at `order`.
engine::GameObject& picture(engine::World& w, const char* name, engine::Vec3 at, int order) {
    engine::GameObject& o = w.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<engine::SpriteRenderer>(
         engine::Sprite::solid(name, 100, 100, engine::Color::white()))
        .setSortingOrder(order);
    return o;
}

// A game whose one piece a child drags to (2, 2).
class DragGame : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "SetHourHand";
    std::string_view className() const override { return kClassName; }
    void SetupQuestion() override {
        engine::GameObject& p = picture(engine::world(), "piece", {6, 4, 0}, 3);
        p.addComponent<engine::BoxCollider2D>();
        trail = &p.addComponent<PointerTrail>();
        piece = p.ref();
    }
    std::vector<shell::ChildMove> childMoves() override {
        if (!piece) return {};
        return {shell::ChildMove::drag(*piece.get(), {2, 2}, true)};
    }
    engine::Ref<engine::GameObject> piece;
    PointerTrail* trail = nullptr;
};

class AutoplayerTest : public testkit::GameSceneFixture {
  protected:
    void SetUp() override {
        useFamilies({});
        shell::GameRegistry::add<DragGame>();
        buildScene(testkit::kNoCategory);
        tw.step();
        player_ = &tw.create("Autoplay").addComponent<shell::Autoplayer>();
        player_->wrongChance = 0;
        shell::Autoplay::reset();
    }
    shell::Autoplayer* player_ = nullptr;
};

TEST_F(AutoplayerTest, DragsThePieceAGameOffersFromWhereItIsDrawn) {
    auto& g = static_cast<DragGame&>(game(DragGame::kClassName));
    g.SetupQuestion();
    tw.stepSeconds(player_->thinkSeconds + 0.5);
    ASSERT_EQ(g.trail->downs.size(), 1u);
    EXPECT_NEAR(g.trail->downs[0].x, 6, 0.02f);
    EXPECT_NEAR(g.trail->downs[0].y, 4, 0.02f);
    ASSERT_GE(g.trail->drags.size(), 3u);
    // The finger slides towards the goal, and lets go there.
    for (std::size_t i = 1; i < g.trail->drags.size(); ++i) {
        EXPECT_LE(g.trail->drags[i].x, g.trail->drags[i - 1].x);
    }
    EXPECT_LT(g.trail->drags.back().x, 3);
    ASSERT_EQ(g.trail->ups.size(), 1u);
    EXPECT_NEAR(g.trail->ups[0].x, 2, 0.02f);
    EXPECT_NEAR(g.trail->ups[0].y, 2, 0.02f);
    EXPECT_EQ(shell::Autoplay::right(), 1);
    EXPECT_FALSE(tw.log().contains("autoplay: a press on"));
}

// An answer a press at its picture cannot reach is named in the log, not passed over.
TEST_F(AutoplayerTest, APressThatMissesItsAnswerIsLogged) {
    struct Case {
        const char* what;
        engine::Vec2 colliderOffset;  // from the picture's centre
        bool covered;                 // something that is no answer lies on top
        const char* logged;
    };
    const Case cases[] = {
        {"reachable", {0, 0}, false, nullptr},
        {"covered", {0, 0}, true, "autoplay: a press on 'answer' reached 'cover'"},
        {"collider beside the picture",
         {0.8f, 0},
         false,
         "autoplay: a press on 'answer' reached nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& answer = picture(tw.world(), "answer", {4, 4, 0}, 3);
        answer.addComponent<engine::BoxCollider2D>().offset = c.colliderOffset;
        auto& touch = answer.addComponent<shell::NewTouch>();
        touch.currentGame = "multiply";
        touch.answerNumber = correctAnswer();
        auto& trail = answer.addComponent<PointerTrail>();
        engine::GameObject* cover = nullptr;
        if (c.covered) {
            cover = &picture(tw.world(), "cover", {4, 4, -1}, 9);
            cover->addComponent<engine::BoxCollider2D>();
        }
        const int before = tw.log().count("autoplay: a press on");
        tw.stepSeconds(player_->thinkSeconds + 0.2);
        if (c.logged) {
            EXPECT_TRUE(tw.log().contains(c.logged));
            EXPECT_TRUE(trail.downs.empty());
        } else {
            EXPECT_EQ(tw.log().count("autoplay: a press on"), before);
            EXPECT_EQ(trail.downs.size(), 1u);
        }
        tw.world().destroy(answer);
        if (cover) tw.world().destroy(*cover);
        tw.step();
    }
}

}  // namespace
