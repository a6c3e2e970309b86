// A game gathers the services it needs before it builds anything: with one of them missing, its
// set-up writes one line naming the game and what is missing, and leaves the scene as it was.
#include <gtest/gtest.h>

#include <string>

#include "games/numbers/bubbles/BubbleFamily.h"
#include "games/numbers/bubbles/NumberScore.h"
#include "games/numbers/equation/EquationFamily.h"
#include "games/numbers/equation/mathLevel.h"
#include "games/numbers/multiply/MultiplyFamily.h"
#include "platform/core/World.h"
#include "tests/testkit/GameSceneFixture.h"

namespace {

// Builds a scene from just the three number families that the cases name. The step after building
// lets the scene settle before a service is taken away.
class GameServicesTest : public testkit::GameSceneFixture {
  protected:
    void SetUp() override {
        useFamilies({&games::bubbleFamily(), &games::equationFamily(), &games::multiplyFamily()});
        useBuiltAssets();
        buildScene(testkit::kNoCategory);
        tw.step();
    }
};

TEST_F(GameServicesTest, AMissingServiceLeavesNoHalfBuiltQuestion) {
    struct Case {
        const char* game;
        const char* missing;  // what is removed
        const char* logged;
    };
    // Each case takes away a single service, so the logged line can only be about that one.
    const Case cases[] = {
        {"MathAddGame", "AnswerVars", "MathAddGame: no AnswerVars on GameManager"},
        {"MathAddGame", "mascot", "MathAddGame: no CharacterAvatarUI"},
        {"MathAddGame", "mathLevel", "MathAddGame: no mathLevel on GameManager"},
        {"MultiplyGame", "GameDecider", "MultiplyGame: no GameDecider on GameManager"},
        {"MultiplyGame", "mascot", "MultiplyGame: no CharacterAvatarUI"},
        {"EvenNumberGame", "AnswerVars", "EvenNumberGame: no AnswerVars on GameManager"},
        {"LessNumberGame", "NumberScore", "LessNumberGame: no NumberScore on GameManager"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " without " + c.missing);
        // A fresh scene for every case.
        tw.world().loadSceneNow("Empty");
        // Rebuilding brings back the service that the case before destroyed; otherwise the losses
        // would add up.
        buildScene(testkit::kNoCategory);
        tw.step();
        const std::string missing = c.missing;
        engine::World& w = tw.world();
        if (missing == "AnswerVars") w.destroy(component<shell::AnswerVars>());
        if (missing == "GameDecider") w.destroy(component<shell::GameDecider>());
        if (missing == "mathLevel") w.destroy(component<games::mathLevel>());
        if (missing == "NumberScore") w.destroy(component<games::NumberScore>());
        // The mascot is an object of its own, found by name, while the others are components whose
        // object stays.
        if (missing == "mascot") w.destroy(*tw.find("CharacterAvatarUI"));
        // Lets the removal take effect before the objects are counted. Otherwise the count could
        // drop later and hide something the set-up had built.
        tw.step();
        const std::size_t objects = w.objectCount();
        const std::string line = questionLine();

        game(c.game).SetupQuestion();
        tw.step();
        EXPECT_TRUE(tw.log().contains(c.logged));
        // Taken together with the unchanged question line and the visible board, an equal count
        // shows that the set-up stopped before it built or hid anything.
        EXPECT_EQ(w.objectCount(), objects);
        EXPECT_EQ(questionLine(), line);
        EXPECT_TRUE(gameboard().activeSelf());
    }
}

}  // namespace
