// The registration point of the games: a family registers its games and its content in one
// entry, the game scene's builder adds both, and the test guard puts every registration back.
#include "shell/GameRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "shell/autoplay/Autoplay.h"
#include "tests/testkit/GlobalStateGuard.h"
#include "tests/testkit/TestWorld.h"

namespace {

// Registers a stub game and a counter component through one family, builds a manager object from
// the registry, and checks that both are on the object before the family's content runs. The
// content callback reports through a static list that outlives a single test. The second test
// changes the registry, the random state, the tick source and autoplay inside a guarded scope,
// then compares them with values read beforehand. Both tests hold a guard while they change this
// state, because it belongs to the process and not to a test.
class GameA : public shell::QuestionGame {
  public:
    static constexpr std::string_view kClassName = "MathAddGame";
    std::string_view className() const override { return kClassName; }
    void SetupQuestion() override {}
};

class Counters : public engine::Component {
  public:
    int seenByContent = 0;
};

// Static, so entries stay from one use to the next; clear it before a check that compares the
// whole list.
std::vector<std::string>& contentCalls() {
    static std::vector<std::string> calls;
    return calls;
}

const shell::GameFamily kFamily{
    .name = "sums",
    .registerGames =
        [] {
            shell::GameRegistry::add<GameA>();
            shell::GameRegistry::addShared<Counters>("Counters");
        },
    .setUpContent =
        [](engine::GameObject& manager) {
            contentCalls().push_back("sums");
            // The content sees the family's components already on the object.
            if (auto* c = manager.getComponent<Counters>()) ++c->seenByContent;
            // The suffix is added only if the game is already on the manager, so "sums+game"
            // proves that games are added before content is set up.
            if (shell::GameRegistry::find(manager, GameA::kClassName))
                contentCalls().back() += "+game";
        },
};

const shell::GameFamily kSameNameAgain{
    .name = "sums",
    .registerGames = [] {},
    .setUpContent = [](engine::GameObject&) { contentCalls().push_back("replaced"); },
};

TEST(GameRegistryTest, AFamilyIsOneEntryForItsGamesAndItsContent) {
    testkit::GlobalStateGuard guard;
    testkit::TestWorld tw;
    contentCalls().clear();
    // Drops whatever was registered before, so that only this test's family can write to the list.
    shell::GameRegistry::clear();
    shell::GameRegistry::addFamily(kFamily);
    EXPECT_TRUE(shell::GameRegistry::has("MathAddGame"));
    EXPECT_TRUE(shell::GameRegistry::hasShared("Counters"));

    engine::GameObject& manager = tw.create("GameManager");
    shell::GameRegistry::addAllTo(manager);
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"sums+game"});
    EXPECT_EQ(manager.getComponent<Counters>()->seenByContent, 1);

    // A family registered again under its name replaces its content, not adds to it.
    shell::GameRegistry::addFamily(kSameNameAgain);
    // The list still holds "sums+game" here. Once emptied, a single "replaced" shows that the old
    // callback did not run as well.
    contentCalls().clear();
    shell::GameRegistry::setUpContent(manager);
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"replaced"});
}

TEST(GameRegistryTest, TheGuardPutsTheProcessWideStateBack) {
    // The application's games must be registered first, or comparing the class names before and
    // after could pass with two empty lists.
    testkit::TestWorld::registerApplication();
    const std::vector<std::string> games = shell::GameRegistry::classNames();
    const std::string random = engine::Random::state();
    const bool autoplay = shell::Autoplay::enabled();
    const bool hadTickSource = static_cast<bool>(engine::TickClock::currentSource());
    {
        // The guard restores at the closing brace of this block, so the expectations must stay
        // outside it.
        testkit::GlobalStateGuard guard;
        shell::GameRegistry::clear();
        shell::GameRegistry::add<GameA>();
        engine::Random::seed(99);
        engine::TickClock::setSource([] { return std::int64_t{5}; });
        // Flipping the current value, rather than setting a fixed one, makes a missing restore
        // visible whichever way the flag stood.
        shell::Autoplay::setEnabled(!autoplay);
        shell::Autoplay::countQuestion();
    }
    EXPECT_EQ(shell::GameRegistry::classNames(), games);
    EXPECT_FALSE(games.empty());
    EXPECT_EQ(engine::Random::state(), random);
    EXPECT_EQ(shell::Autoplay::enabled(), autoplay);
    EXPECT_EQ(static_cast<bool>(engine::TickClock::currentSource()), hadTickSource);
    // The comparison above only tells whether a source exists. If one existed before, a leftover
    // test source would pass it, but its constant 5 fails here.
    EXPECT_NE(engine::TickClock::ticks(), 5);
}

}  // namespace
