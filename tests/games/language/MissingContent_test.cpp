// A tenses, balloon or spelling game whose scene values are missing builds nothing: no half-built
// question, the board left shown, one log line naming the game, and the next question asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/language/spelling/SpellingGame.h"
#include "games/language/synonyms/SynAntonyms.h"
#include "games/language/tenses/TensesSentence.h"
#include "games/language/tenses/TensesWord.h"
#include "tests/games/language/LanguageFixture.h"

using namespace languagetest;

namespace {

class MissingContentTest : public LanguageFixture {
  protected:
    void SetUp() override {
        buildScene(kNoCategory);
        tw.step();
    }
};

TEST_F(MissingContentTest, NothingIsBuiltWithoutTheSceneValues) {
    struct Case {
        const char* game;
        const char* group;
        std::function<void(engine::GameObject&)> spoil;
    };
    const Case cases[] = {
        {"TensesSentence", "tenses group",
         [](engine::GameObject& m) {
             m.getComponent<games::TensesSentence>()->rectTemplates = "";
         }},
        {"TensesWord", "tenses group",
         [](engine::GameObject& m) { m.getComponent<games::TensesWord>()->TextTemplates = "?"; }},
        {"SynAntonyms", "balloon Group",
         [](engine::GameObject& m) { m.getComponent<games::SynAntonyms>()->ballonTemplate = ""; }},
        {"SpellingGame", "groupObject",
         [](engine::GameObject& m) {
             m.getComponent<games::SpellingGame>()->lettersDragList = engine::SpriteList{};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        c.spoil(gameManager());
        const auto linesBefore = tw.log().lines().size();
        const int askedBefore = questionsAsked;
        game(c.game).SetupQuestion();
        tw.step(2);
        EXPECT_EQ(tw.find(c.group), nullptr);
        EXPECT_TRUE(gameboard().activeSelf());
        // One line naming the game, and the next question a frame later.
        const auto& lines = tw.log().lines();
        std::vector<std::string> skipped;
        for (auto i = linesBefore; i < lines.size(); ++i) {
            if (lines[i].find("question skipped") != std::string::npos) skipped.push_back(lines[i]);
        }
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped[0].rfind(std::string(c.game) + ": ", 0), 0u) << skipped[0];
        EXPECT_EQ(questionsAsked, askedBefore + 1);
    }
}

}  // namespace
