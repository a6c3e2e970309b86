// The question scheduler: the category table, play-all mode, the category holder and the faults
// of a scene without the holder, the board or a drawn game.
#include "shell/GameDecider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/CategoryTable.h"
#include "shell/GameRegistry.h"
#include "shell/MainAppManager.h"
#include "shell/QuestionGame.h"
#include "tests/testkit/GlobalStateGuard.h"

using namespace engine;
using namespace shell;

namespace {

// A game that records its set-ups; when `ends` is given, every question also hides the board
// and starts a closing wait that records its end, and a clear is recorded there.
class RecordingGame : public QuestionGame {
  public:
    // Both vectors belong to the test and must outlive the questions. The log is written without a
    // check, while a null `ends` turns off the board hiding and the closing wait.
    explicit RecordingGame(std::string name, std::vector<std::string>* log,
                           std::vector<std::string>* ends = nullptr)
        : name_(std::move(name)), log_(log), ends_(ends) {}
    std::string_view className() const override { return name_; }
    void SetupQuestion() override {
        log_->push_back(name_);
        if (!ends_) return;
        // A lookup by name skips an inactive board, so a second question finds it only if it was
        // shown again in between.
        if (GameObject* board = world().find("gameboard")) board->setActive(false);
        // The end is recorded 3 s after set-up, provided the wait is not dropped first. The
        // callback only records and does not report the question as over.
        closeAfter(3.0f, [this] { ends_->push_back("end of " + name_); });
    }

  protected:
    void clearQuestion() override {
        if (ends_) ends_->push_back("clear " + name_);
    }

  private:
    std::string name_;
    std::vector<std::string>* log_;
    std::vector<std::string>* ends_;
};

class GameDeciderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each read gives a new count (104729, then 209458, and so on), so questions drawn in a
        // loop differ while the sequence stays the same from run to run.
        TickClock::setSource([this] { return ++ticks_ * 104729; });
        // Families left in the registry would add rows to the mixed draw and break the tests that
        // count twelve categories.
        GameRegistry::clear();
        holder_ = &world_.createObject("MainAppManager").addComponent<MainAppManager>();
        world_.createObject("gameboard").addComponent<SpriteRenderer>();
    }

    // "GameManager" with a decider and the named games (every game of the category table by
    // default).
    GameDecider& buildManager(std::vector<std::string_view> games = {}) {
        // An empty list stands for all games, so a manager with no game at all cannot be built
        // this way.
        if (games.empty()) games = categoryGames();
        // The decider's enable has run by the time this method returns, but its first question
        // waits for the next world step. Tests rely on that gap.
        World::BuildBatch batch(world_);
        GameObject& manager = world_.createObject("GameManager");
        auto& decider = manager.addComponent<GameDecider>();
        for (std::string_view g : games) {
            manager.addComponent<RecordingGame>(std::string(g), &setUps_);
        }
        return decider;
    }

    // Puts the registry, the tick source and the generator back after each test.
    testkit::GlobalStateGuard guard_;
    // Members are destroyed in reverse order, so the world and its objects go before guard_ puts
    // the global state back.
    World world_;
    std::int64_t ticks_ = 0;
    // Owned by world_, so it must not be used once a test has destroyed its object.
    MainAppManager* holder_ = nullptr;
    std::vector<std::string> setUps_;
};

TEST(CategoryTableTest, EachCategoryDrawsItsGamesWithEqualChance) {
    // Per category: how many drawn values choose each game.
    const std::map<int, std::map<std::string, int>> expected{
        {1, {{"MultiplyGame", 1}}},
        {2,
         {{"LessNumberGame", 1},
          {"GreaterNumberGame", 1},
          {"PositiveNumberGame", 1},
          {"NegativeNumberGame", 1},
          {"EvenNumberGame", 1},
          {"OddNumberGame", 1}}},
        {3,
         {{"CoinRecognitionGame", 3},
          {"NoteRecognitionGame", 3},
          {"CoinCoutingGame", 3},
          {"NoteCoutingGame", 3}}},
        {4,
         {{"MathAddGame", 3},
          {"MathAddMissingGame", 3},
          {"MathMinusGame", 3},
          {"MathMiniusMissingGame", 3}}},
        {5, {{"TensesSentence", 3}, {"TensesWord", 3}}},
        {6, {{"DigitalValues", 1}}},
        {7, {{"AdjectiveGame", 3}, {"NounGame", 3}, {"VerbGame", 3}}},
        {8, {{"SpellingGame", 1}}},
        {9, {{"PunctuationGame", 1}}},
        {10, {{"SynAntonyms", 1}}},
        {11,
         {{"SetMinute", 1},
          {"SetHourHand", 1},
          {"WhatTimeHalfBasic", 1},
          {"WhatTimeReads", 1},
          {"WhatTimeHalfHour", 1},
          {"WhatTimeBasic", 1}}},
        {12, {{"AlphabetOrder", 1}}},
    };
    for (const auto& [category, games] : expected) {
        const CategoryRow* row = categoryRow(category);
        ASSERT_NE(row, nullptr) << category;
        std::map<std::string, int> seen;
        // Walks every value of the range, both ends included, so the shares are exact and need no
        // random draws. Category 3 has four games with 3 values each, 12 in all, which gives each
        // game 3/12, or one in four.
        for (int v = row->drawMin; v <= row->drawMax; ++v) {
            const std::string_view g = gameForDraw(*row, v);
            ASSERT_FALSE(g.empty()) << "category " << category << " value " << v;
            ++seen[std::string(g)];
        }
        // Comparing whole maps also catches a game that is in the table but not expected here.
        EXPECT_EQ(seen, games) << "category " << category;
    }
    // Single values that the draw order depends on.
    EXPECT_EQ(gameForDraw(*categoryRow(5), 0), "TensesSentence");
    // The tallies above would not notice two games trading values, so a few values are tied to
    // their game.
    EXPECT_EQ(gameForDraw(*categoryRow(11), 6), "WhatTimeBasic");
    EXPECT_EQ(gameForDraw(*categoryRow(2), 1), "LessNumberGame");
    // 0 and 13 are the play-all levels and have no row of their own; -1 and 14 mean nothing to the
    // scheduler.
    for (int outside : {-1, 0, 13, 14}) EXPECT_EQ(categoryRow(outside), nullptr);
}

TEST_F(GameDeciderTest, SingleCategoryAsksOnlyItsGamesAndPlayAllAsksEveryGame) {
    struct Case {
        int category;
        std::set<std::string> games;
    };
    std::vector<Case> cases;
    // The expected games come from the table itself, so this test checks the scheduler against the
    // table, and the test above checks the table.
    for (const CategoryRow& row : categoryTable()) {
        Case c{row.category, {}};
        for (const GameByDraw& g : row.games) c.games.insert(std::string(g.game));
        cases.push_back(c);
    }
    const std::vector<std::string_view> all = categoryGames();
    cases.push_back({0, std::set<std::string>(all.begin(), all.end())});
    cases.push_back({13, std::set<std::string>(all.begin(), all.end())});

    GameDecider& decider = buildManager();
    world_.step(0.016f);  // start asks the first question
    ASSERT_EQ(setUps_.size(), 1u);
    // The level is still 0 here, which is a play-all level, yet the flag is down after the
    // question asked at start. Later calls at 0 and 13 leave it up, as checked below.
    EXPECT_FALSE(GameDecider::playAll) << "cleared after the first question";

    for (const Case& c : cases) {
        holder_->setLevel(c.category);
        setUps_.clear();
        std::set<int> drawnCategories;
        // The rarest games in play-all are those of the six-game categories, at 1/12 * 1/6 = 1/72
        // each. A thousand draws give such a game about 14 turns, so a missing one points to the
        // draw and not to chance.
        for (int i = 0; i < 1000; ++i) {
            decider.decideWhichGame();
            drawnCategories.insert(decider.randomGame());
        }
        EXPECT_EQ(setUps_.size(), 1000u) << "category " << c.category;
        // Equal sets rule out both a game from another category and a game that is never asked.
        EXPECT_EQ(std::set<std::string>(setUps_.begin(), setUps_.end()), c.games)
            << "category " << c.category;
        // The category drawn in play-all is kept in the decider; writing it to the holder would
        // end the mixed mode after one question.
        EXPECT_EQ(holder_->getLevel(), c.category);
        if (isPlayAll(c.category)) {
            EXPECT_TRUE(GameDecider::playAll);
            // Twelve distinct whole numbers with lowest 1 and highest 12 can only be 1 to 12, so
            // no category is left out.
            EXPECT_EQ(drawnCategories.size(), 12u);
            EXPECT_EQ(*drawnCategories.begin(), 1);
            EXPECT_EQ(*drawnCategories.rbegin(), 12);
        } else {
            EXPECT_EQ(drawnCategories, std::set<int>{c.category});
        }
    }
}

TEST_F(GameDeciderTest, CategoryOutsideTheTableAsksNothingButStillStartsTheQuestion) {
    GameDecider& decider = buildManager();
    // The question asked at start runs before the handler is attached and so is not counted.
    world_.step(0.016f);
    int fired = 0;
    const int id = GameDecider::OnQuestionFired().attach([&] { ++fired; });
    for (int category : {14, -1}) {
        holder_->setLevel(category);
        setUps_.clear();
        fired = 0;
        decider.decideWhichGame();
        EXPECT_TRUE(setUps_.empty()) << category;
        EXPECT_EQ(fired, 1) << category;
        // With no row to draw from, the level itself is still taken over as the current category.
        EXPECT_EQ(decider.randomGame(), category);
    }
    // The event is static and outlives the test, while the handler refers to the local `fired`, so
    // it has to be detached before the test returns.
    GameDecider::OnQuestionFired().detach(id);
}

TEST_F(GameDeciderTest, BoardSpriteIsHiddenOnEnableAndShownAtEveryQuestion) {
    // Fetched while the board is active, because a lookup by name no longer finds it once it is
    // deactivated below.
    auto* board = world_.find("gameboard")->getComponent<SpriteRenderer>();
    holder_->setLevel(14);  // no game: only the board matters here
    GameDecider& decider = buildManager();
    EXPECT_FALSE(board->enabled()) << "hidden when the scheduler is enabled";
    world_.step(0.016f);
    EXPECT_TRUE(board->enabled());
    // Two separate switches go off here, the renderer's and the object's. The next question turns
    // on only the renderer's.
    board->setEnabled(false);
    world_.find("gameboard")->setActive(false);  // a game that deactivates the board
    decider.decideWhichGame();
    EXPECT_TRUE(board->enabled());
    EXPECT_FALSE(board->gameObject().activeSelf()) << "the scheduler never reactivates it";
}

TEST_F(GameDeciderTest, MissingHolderBoardOrGameStopsTheCallWithALogLine) {
    int fired = 0;
    const int id = GameDecider::OnQuestionFired().attach([&] { ++fired; });

    holder_->setLevel(1);
    GameDecider& decider = buildManager({"SpellingGame"});  // MultiplyGame is missing
    {
        // Each capture has its own block, so a line logged in one phase cannot satisfy the check
        // of another.
        LogCapture log;
        world_.step(0.016f);
        EXPECT_TRUE(log.contains("no MultiplyGame on GameManager"));
        EXPECT_TRUE(setUps_.empty());
        // A game that is in the table but not on the manager stops the call before the event. A
        // category without a row, as in the test of 14 and -1, still fires it.
        EXPECT_EQ(fired, 0);
    }
    holder_->setLevel(8);
    decider.decideWhichGame();
    EXPECT_EQ(setUps_, std::vector<std::string>{"SpellingGame"}) << "the other games still work";
    EXPECT_EQ(fired, 1);

    // holder_ dangles once its object is destroyed, so nothing below may use it.
    world_.destroy(holder_->gameObject());
    world_.step(0.016f);
    {
        LogCapture log;
        decider.decideWhichGame();
        EXPECT_TRUE(log.contains("no MainAppManager"));
        EXPECT_EQ(fired, 1);
    }
    GameDecider::OnQuestionFired().detach(id);
}

TEST_F(GameDeciderTest, NoBoardWhenEnabledStopsBeforeAnyGame) {
    world_.destroy(*world_.find("gameboard"));
    world_.step(0.016f);
    // Category 8 has a game on the manager, so an empty set-up list can only come from the missing
    // board.
    holder_->setLevel(8);
    // Capturing starts before the manager is built because the decider is enabled inside
    // buildManager.
    LogCapture log;
    buildManager();
    world_.step(0.016f);
    EXPECT_TRUE(log.contains("no gameboard"));
    EXPECT_TRUE(setUps_.empty());
}

// A call while a question is open drops that question first: its game clears it, its pending
// end never runs, and the board it hid is shown again for the next game to find.
TEST_F(GameDeciderTest, ACallWithAQuestionOpenDropsItBeforeTheNextIsSetUp) {
    std::vector<std::string> ends;
    holder_->setLevel(8);
    GameDecider* decider = nullptr;
    {
        // The block ends the batch before the first step, with the decider and both games in
        // place.
        World::BuildBatch batch(world_);
        GameObject& manager = world_.createObject("GameManager");
        decider = &manager.addComponent<GameDecider>();
        manager.addComponent<RecordingGame>("SpellingGame", &setUps_, &ends);
        manager.addComponent<RecordingGame>("PunctuationGame", &setUps_, &ends);
    }
    world_.step(0.016f);
    ASSERT_EQ(decider->openGame()->className(), "SpellingGame");
    // One second into the 3 s wait, the first question is still open when the level changes.
    world_.step(1.0f);
    holder_->setLevel(9);
    decider->decideWhichGame();
    EXPECT_EQ(ends, std::vector<std::string>{"clear SpellingGame"});
    EXPECT_EQ(decider->openGame()->className(), "PunctuationGame");
    // Five seconds cover the full wait of the new question and what was left of the old one, so an
    // old wait that survived would record its end here too.
    for (int i = 0; i < 5; ++i) world_.step(1.0f);
    EXPECT_EQ(ends, (std::vector<std::string>{"clear SpellingGame", "end of PunctuationGame"}));

    // The same game twice: its own open question goes too.
    decider->decideWhichGame();
    EXPECT_TRUE(world_.find("gameboard") == nullptr) << "hidden by the new question";
    // No time has passed since the last call, so this one drops a question of the same game that
    // was only just set up.
    decider->decideWhichGame();
    for (int i = 0; i < 5; ++i) world_.step(1.0f);
    EXPECT_EQ(setUps_, (std::vector<std::string>{"SpellingGame", "PunctuationGame",
                                                 "PunctuationGame", "PunctuationGame"}));
    EXPECT_EQ(std::count(ends.begin(), ends.end(), "end of PunctuationGame"), 2)
        << "one end for the question that ran its course, one for the last";
    // PunctuationGame is set up three times. The first question ran its course but still counts as
    // open, since its callback only records, so the next call clears it; the second is cleared
    // while waiting, and the third is never followed by a call.
    EXPECT_EQ(std::count(ends.begin(), ends.end(), "clear PunctuationGame"), 2);
}

TEST(MainAppManagerTest, FirstHolderIsKeptAcrossLoadsAndACopyRemovesItself) {
    World world;
    World::registerScene("WithHolder", [](World& w) {
        w.createObject("MainAppManager").addComponent<MainAppManager>();
    });
    ASSERT_TRUE(world.loadSceneNow("WithHolder"));
    MainAppManager* kept = MainAppManager::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getLevel(), 0);
    // A new holder starts at 0, so 7 tells the kept one from a copy.
    kept->setLevel(7);

    ASSERT_TRUE(world.loadSceneNow("WithHolder"));
    // The second load brings in another holder, and the step lets its removal take effect before
    // the count.
    world.step(0.016f);
    EXPECT_EQ(MainAppManager::Instance(), kept);
    EXPECT_EQ(kept->getLevel(), 7);
    EXPECT_EQ(world.findObjectsOfType<MainAppManager>().size(), 1u);
}

}  // namespace

namespace {

// Every question starts from the clock's tick count, not from what earlier draws left in the
// generator: one tick count, whatever came before, draws the same category in play-all mode.
TEST_F(GameDeciderTest, EveryQuestionIsDrawnFromTheTickCount) {
    GameDecider& decider = buildManager();
    world_.step(1.0f / 60);
    holder_->setLevel(0);
    std::set<int> categories;
    for (std::int64_t ticks : {638000000000000000, 638000000012345678, 638000000098765432}) {
        std::set<int> drawn;
        for (std::uint32_t before : {1u, 77u, 4242u}) {
            // Three different generator states come before the same tick count. A draw that
            // carried on from the generator would be likely to give differing categories.
            Random::seed(before);
            // Replaces the advancing source of SetUp with a fixed one, so the count is the same
            // however often it is read.
            TickClock::setSource([ticks] { return ticks; });
            decider.decideWhichGame();
            drawn.insert(decider.randomGame());
        }
        EXPECT_EQ(drawn.size(), 1u) << ticks;
        categories.insert(*drawn.begin());
    }
    // A scheduler that drew one fixed category would pass the check above, so at least two counts
    // must disagree.
    EXPECT_GT(categories.size(), 1u);
}

}  // namespace

namespace {

// Without a family's category the mixed modes draw among 1 to 12 as they always did: the same
// tick counts give the same categories and games.
TEST_F(GameDeciderTest, WithoutAFamilysCategoryPlayAllDrawsAsItAlwaysDid) {
    // Both category and game are pinned, so an added, removed or reordered random draw shows up
    // even if the odds stay equal.
    const std::vector<std::pair<int, std::string>> expected{
        {10, "SynAntonyms"},    {12, "AlphabetOrder"}, {11, "SetHourHand"},   {8, "SpellingGame"},
        {1, "MultiplyGame"},    {6, "DigitalValues"},  {6, "DigitalValues"},  {1, "MultiplyGame"},
        {3, "CoinCoutingGame"}, {11, "WhatTimeReads"}, {11, "WhatTimeBasic"}, {4, "MathMinusGame"},
        {8, "SpellingGame"},    {8, "SpellingGame"},   {11, "SetHourHand"},   {12, "AlphabetOrder"},
    };
    GameDecider& decider = buildManager();
    world_.step(1.0f / 60);
    for (int level : {0, 13}) {
        holder_->setLevel(level);
        std::vector<std::pair<int, std::string>> drawn;
        for (std::int64_t i = 0; i < 16; ++i) {
            const std::int64_t ticks = 638'400'000'000'000'000 + i * 98'765'431;
            TickClock::setSource([ticks] { return ticks; });
            setUps_.clear();
            decider.decideWhichGame();
            // Stops the test here because front() on an empty vector is undefined.
            ASSERT_EQ(setUps_.size(), 1u);
            drawn.emplace_back(decider.randomGame(), setUps_.front());
        }
        EXPECT_EQ(drawn, expected) << "category " << level;
    }
}

// A family's category is one more category of the mixed draw, as likely as each of the shell's.
TEST_F(GameDeciderTest, PlayAllDrawsAFamilysCategoryAsOftenAsEveryOther) {
    // Static storage keeps the games, rows and family alive until guard_ restores the registry,
    // which happens after the test's locals are gone.
    static constexpr std::array<GameByDraw, 1> kGames{{{0, 0, "FamilyGame"}}};
    // Number 30 collides with neither the shell's 1 to 12 nor play-all level 13. The draw range 0
    // to 0 has one value, so this category always gives FamilyGame.
    static constexpr std::array<CategoryRow, 1> kRows{{{30, "a family's", false, 0, 0, kGames}}};
    static const GameFamily family{.name = "family", .categories = kRows};
    // Must come before buildManager, which takes its games from the registered categories;
    // otherwise the manager would have no FamilyGame to ask.
    GameRegistry::addFamily(family);
    ASSERT_EQ(categoryRows().size(), 13u);
    GameDecider& decider = buildManager();
    world_.step(1.0f / 60);
    for (int level : {0, 13}) {
        holder_->setLevel(level);
        std::map<int, int> drawn;
        setUps_.clear();
        // With 13 equal categories the standard deviation is sqrt(13000 * 1/13 * 12/13), about
        // 30.4. Five of them make about 152, just inside the 160 allowed below.
        constexpr int kDraws = 13'000;
        for (int i = 0; i < kDraws; ++i) {
            decider.decideWhichGame();
            ++drawn[decider.randomGame()];
        }
        // A category that is never drawn has no entry in the map, so the loop below could not
        // notice it.
        EXPECT_EQ(drawn.size(), 13u) << "category " << level;
        for (const auto& [category, times] : drawn) {
            // 1000 expected; five standard deviations either way.
            EXPECT_NEAR(times, kDraws / 13, 160) << "category " << category << " in " << level;
        }
        // Ties the category to its game: each draw of 30 must have set up FamilyGame once, and no
        // other category may do so.
        EXPECT_EQ(std::count(setUps_.begin(), setUps_.end(), "FamilyGame"), drawn[30]);
    }
}

}  // namespace
