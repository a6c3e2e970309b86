// A tenses, balloon or spelling game whose scene values are missing builds nothing: no half-built
// question, the board left as it was, and one log line naming the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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
        const int linesBefore = static_cast<int>(tw.log().lines().size());
        game(c.game).SetupQuestion();
        tw.step();
        EXPECT_EQ(tw.find(c.group), nullptr);
        EXPECT_TRUE(gameboard().activeSelf());
        ASSERT_GT(static_cast<int>(tw.log().lines().size()), linesBefore);
        EXPECT_NE(tw.log().lines().back().find(std::string(c.game) + ": "), std::string::npos);
        EXPECT_NE(tw.log().lines().back().find("no question set up"), std::string::npos);
    }
}

}  // namespace
