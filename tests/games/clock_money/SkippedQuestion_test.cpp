// A question whose content a game cannot show is skipped: nothing of it stays on screen, the
// board is shown, one log line says why, and the next question is asked a frame later.
#include <gtest/gtest.h>

#include "games/clock_money/clocks/ClockGame.h"
#include "games/clock_money/money/MoneyGame.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

class SkippedQuestionTest : public ClockMoneyTest {
  protected:
    void SetUp() override {
        // The lists are cut before the components start.
        startAtSetUp = false;
        ClockMoneyTest::SetUp();
    }
    // The game's log lines since `from`.
    std::vector<std::string> linesOf(std::string_view game, std::size_t from) {
        std::vector<std::string> out;
        const auto& lines = tw.log().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].starts_with(game)) out.push_back(lines[i]);
        }
        return out;
    }
};

TEST_F(SkippedQuestionTest, AMissingPictureSkipsToTheNextQuestionWithOneLogLine) {
    // Without the 25-cent coin; without the clock face.
    auto& coins = dynamic_cast<MoneyGame&>(game("CoinRecognitionGame"));
    engine::SpriteList five;
    for (std::size_t i = 0; i + 1 < coins.spriteList.size(); ++i) five.add(coins.spriteList.at(i));
    coins.spriteList = five;
    auto& clocks = dynamic_cast<ClockGame&>(game("WhatTimeReads"));
    clocks.spriteList = {clocks.spriteList.at(0), clocks.spriteList.at(1)};
    tw.step();
    EXPECT_TRUE(tw.log().contains("CoinRecognitionGame: content error: 5 pictures for 6 values"));

    const struct {
        const char* game;
        const char* parent;
        const char* line;
    } cases[] = {
        {"CoinRecognitionGame", "rect group",
         "CoinRecognitionGame: no picture 5 in a list of 5; question skipped"},
        {"WhatTimeReads", "all Object",
         "WhatTimeReads: no picture 2 in a list of 2; question skipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        // The coin game skips only the questions that show the missing coin.
        bool skipped = false;
        for (int q = 0; q < 200 && !skipped; ++q) {
            const std::size_t from = tw.log().lines().size();
            const int before = asked();
            ask(c.game);
            skipped = tw.find(c.parent) == nullptr;
            if (!skipped) {
                EXPECT_EQ(answers().size(), 3u);
                continue;
            }
            EXPECT_EQ(linesOf(c.game, from), std::vector<std::string>{c.line});
            EXPECT_TRUE(answers().empty());
            EXPECT_TRUE(gameboard().activeSelf());
            EXPECT_EQ(asked(), before + 1);
            tw.step();
            EXPECT_EQ(asked(), before + 2) << "the next question is asked";
            EXPECT_EQ(tw.find(c.parent), nullptr);
        }
        EXPECT_TRUE(skipped);
        if (engine::GameObject* open = tw.find(c.parent)) tw.world().destroy(*open);
        tw.step();
    }
}

}  // namespace
}  // namespace games::clock_money
