// The scripted player on each word game, as in a soak run: it drags pieces and cards and taps
// words where they are drawn, and every question ends and the next one comes.
#include <gtest/gtest.h>

#include <string>

#include "shell/autoplay/Autoplay.h"
#include "shell/autoplay/Autoplayer.h"
#include "tests/games/language/WordGamesFixture.h"

namespace {

struct CategoryRow {
    int category;
    const char* meaning;
    int atLeastQuestions;  // in two minutes of play
};

class WordGamesAutoplayTest : public testkit::GameSceneFixture,
                              public ::testing::WithParamInterface<CategoryRow> {};

TEST_P(WordGamesAutoplayTest, ThePlayerFinishesQuestionAfterQuestion) {
    useFamilies({&games::wordGamesFamily()});
    useBuiltAssets();
    buildScene(GetParam().category);
    shell::Autoplay::setEnabled(true);
    tw.step();
    engine::world().createObject("Autoplay").addComponent<shell::Autoplayer>();
    tw.stepSeconds(120);
    EXPECT_GE(static_cast<int>(tw.messages("QUESTIONOVER").size()), GetParam().atLeastQuestions);
    EXPECT_GT(shell::Autoplay::right(), 0);
    EXPECT_FALSE(tw.log().contains("autoplay: a press on"));
    EXPECT_FALSE(tw.log().contains("failed"));
}

INSTANTIATE_TEST_SUITE_P(Categories, WordGamesAutoplayTest,
                         ::testing::Values(CategoryRow{7, "WordClasses", 10},
                                           CategoryRow{9, "Punctuation", 10},
                                           CategoryRow{12, "AlphabeticalOrder", 5}),
                         [](const auto& param) { return std::string(param.param.meaning); });

}  // namespace
