// A seeded run (its tick source follows the game clock, as the app's --seed does) draws like an
// unseeded one: over 300 questions of a game, asked by the scheduler, the game's first draw
// takes every value of its range. When the scheduler's reseed and the game's gave one seed, the
// game's first draw repeated the scheduler's and stayed in a corner of its range.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "games/numbers/bubbles/BubbleFamily.h"
#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/equation/EquationFamily.h"
#include "games/numbers/equation/EquationGame.h"
#include "games/numbers/multiply/MultiplyFamily.h"
#include "tests/games/numbers/NumberFixture.h"
#include "tests/games/numbers/equation/EquationView.h"
#include "tests/testkit/GameSceneFixture.h"

namespace {

constexpr int kQuestionsPerGame = 300;

class SeededDrawsTest : public testkit::GameSceneFixture {
  protected:
    void SetUp() override {
        useFamilies({&games::bubbleFamily(), &games::equationFamily(), &games::multiplyFamily()});
        useBuiltAssets();
        constexpr std::int64_t kSeed = 5;
        engine::Random::seed(kSeed);
        engine::TickClock::setSource([this] {
            return kSeed * 10'000'000 + static_cast<std::int64_t>(tw.time() * 10'000'000.0);
        });
    }

    // The scene with no question on screen; the scheduler asks in `category` from now on.
    void build(int category) {
        buildScene(testkit::kNoCategory);
        tw.step();
        shell::MainAppManager::Instance()->setLevel(category);
    }

    // Steps a frame and asks one question of the category; the game the scheduler chose.
    std::string ask() {
        tw.step();
        const std::size_t before = tw.log().lines().size();
        component<shell::GameDecider>().decideWhichGame();
        const auto& lines = tw.log().lines();
        for (std::size_t i = before; i < lines.size(); ++i) {
            const std::string prefix = "GameDecider: category ";
            if (lines[i].rfind(prefix, 0) == 0) return lines[i].substr(lines[i].find(", ") + 2);
        }
        return {};
    }

    static std::set<int> wholeRange(int from, int toInclusive) {
        std::set<int> all;
        for (int v = from; v <= toInclusive; ++v) all.insert(v);
        return all;
    }
};

TEST_F(SeededDrawsTest, TheThresholdOfTheGreaterAndLessGamesTakesEveryValue) {
    build(2);
    std::map<std::string, std::set<int>> thresholds;
    std::map<std::string, int> asked;
    while (asked["GreaterNumberGame"] < kQuestionsPerGame ||
           asked["LessNumberGame"] < kQuestionsPerGame) {
        const std::string chosen = ask();
        ASSERT_FALSE(chosen.empty());
        // The other games of the category are asked and dropped by the scheduler unread.
        if (chosen != "GreaterNumberGame" && chosen != "LessNumberGame") continue;
        const auto* bubbles = dynamic_cast<const games::BubbleGame*>(&game(chosen));
        ASSERT_NE(bubbles, nullptr) << chosen;
        ASSERT_NE(bubbles->bobbleGroup(), nullptr) << chosen;
        ++asked[chosen];
        thresholds[chosen].insert(bubbles->numberOne());
    }
    EXPECT_EQ(thresholds["GreaterNumberGame"], wholeRange(10, 39));
    EXPECT_EQ(thresholds["LessNumberGame"], wholeRange(10, 39));
}

TEST_F(SeededDrawsTest, TheFirstNumberOfEveryEquationGameTakesEveryValue) {
    build(4);
    std::map<std::string, std::set<int>> firsts;
    std::map<std::string, int> asked;
    const std::set<std::string> games{"MathAddGame", "MathMinusGame", "MathAddMissingGame",
                                      "MathMiniusMissingGame"};
    const auto done = [&] {
        for (const auto& g : games) {
            if (asked[g] < kQuestionsPerGame) return false;
        }
        return true;
    };
    while (!done()) {
        const std::string chosen = ask();
        ASSERT_TRUE(games.contains(chosen)) << chosen;
        const numbertest::EquationView v = numbertest::readEquation(tw.world());
        ASSERT_TRUE(v.complete()) << chosen;
        ++asked[chosen];
        // The subtraction games draw the second number first.
        const bool subtract = static_cast<games::EquationGame&>(game(chosen)).variant().subtract;
        firsts[chosen].insert(numbertest::numberOn(subtract ? *v.second : *v.first));
        tw.world().destroy(*v.root);
    }
    for (const auto& g : games) {
        const int maxNum = static_cast<games::EquationGame&>(game(g)).variant().maxNumAtLevel1;
        EXPECT_EQ(firsts[g], wholeRange(1, maxNum - 1)) << g;
    }
}

TEST_F(SeededDrawsTest, TheFirstFactorOfTheMultiplicationTakesEveryValue) {
    build(1);
    std::set<int> firsts;
    for (int i = 0; i < kQuestionsPerGame; ++i) {
        ASSERT_EQ(ask(), "MultiplyGame");
        engine::GameObject* row = tw.find("Obj group");
        ASSERT_NE(row, nullptr);
        // The first factor is the leftmost number of the row.
        engine::GameObject* first = nullptr;
        for (std::size_t c = 0; c < row->transform().childCount(); ++c) {
            engine::GameObject& o = row->transform().child(c)->gameObject();
            if (!numbertest::labelOf(o)) continue;
            if (!first || o.transform().position().x < first->transform().position().x) first = &o;
        }
        ASSERT_NE(first, nullptr);
        firsts.insert(numbertest::numberOn(*first));
        tw.world().destroy(*row);
        if (engine::GameObject* buttons = tw.find("button group")) tw.world().destroy(*buttons);
    }
    EXPECT_EQ(firsts, wholeRange(1, 5));
}

}  // namespace
