// A sentence game given content it cannot show (a row longer than its labels, more marks than
// the tray has pieces for, no label template) skips to the next question with one log line:
// the board comes back and no half-built sentence is left.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/language/punctuation/PunctuationGame.h"
#include "games/language/wordclass/NounGame.h"
#include "tests/games/language/WordGamesFixture.h"

using namespace languagetest;

namespace {

constexpr std::array<std::string_view, 21> kTooLong{
    "one",     "two",     "three",     "four",     "five",     "six",      "seven",
    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen", "fourteen",
    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty",   "."};
constexpr std::array<std::string_view, 14> kSevenMarks{"a", ",", "b", ",", "c", ",", "d",
                                                       ",", "e", ",", "f", ",", "g", "."};

class RefusedSentenceTest : public WordGamesFixture {};

TEST_F(RefusedSentenceTest, ContentThatCannotBeShownSkipsToTheNextQuestion) {
    struct Case {
        const char* game;
        // Run after the set-up: what the game is given instead.
        std::function<void(games::SentenceGame&)> spoil;
    };
    const auto giveRow = [](games::layout::Tokens row) {
        return [row](games::SentenceGame& g) {
            g.stopRoutine("OnSetupSentence");
            g.sentence = {row};
            g.numArray = 0;
            g.tempLength = static_cast<int>(row.size());
            g.startRoutine(g.OnSetupSentence(), "OnSetupSentence");
        };
    };
    const auto noTemplate = [](games::SentenceGame& g) {
        g.textTemplates = "no such template";
        g.SetupQuestion();
    };
    const Case cases[] = {
        {"NounGame", giveRow(kTooLong)},           {"PunctuationGame", giveRow(kTooLong)},
        {"PunctuationGame", giveRow(kSevenMarks)}, {"NounGame", noTemplate},
        {"PunctuationGame", noTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        auto& g = wordGame<games::SentenceGame>(c.game);
        const std::string keptTemplate = g.textTemplates;
        g.SetupQuestion();
        const auto linesBefore = tw.log().lines().size();
        const int askedBefore = nextQuestions();
        c.spoil(g);
        tw.stepSeconds(0.5);

        EXPECT_TRUE(gameboard().activeSelf());
        EXPECT_EQ(groupAlpha(g), 0.0f);
        EXPECT_EQ(g.groupGame.get()->transform().childCount(), 0u);
        EXPECT_EQ(nextQuestions(), askedBefore + 1);
        int skipped = 0;
        const auto& lines = tw.log().lines();
        for (auto i = linesBefore; i < lines.size(); ++i) {
            if (lines[i].find("question skipped") == std::string::npos) continue;
            ++skipped;
            EXPECT_EQ(lines[i].rfind(std::string(c.game) + ": ", 0), 0u) << lines[i];
        }
        EXPECT_EQ(skipped, 1);
        g.textTemplates = keptTemplate;
    }
}

}  // namespace
