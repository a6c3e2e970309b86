// The word-class games: which tokens are target words, the road of right and wrong taps, and
// the end of a question once, and only once, every target word is found.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/language/WordGamesContent.h"
#include "games/language/wordclass/AdjectiveGame.h"
#include "games/language/wordclass/NounGame.h"
#include "games/language/wordclass/VerbGame.h"
#include "platform/message/MessageDispatcher.h"
#include "shell/GameRegistry.h"
#include "shell/NewTouch.h"
#include "tests/games/language/WordGamesFixture.h"

using namespace languagetest;

namespace {

// ---- a bank of one sentence whose tokens tell exact matching apart ---------------------------

// Only "walks" and "dad" are target words: "Mother" is not "mother", "road." is not "road",
// and the lone "." is never one.
constexpr std::array<std::string_view, 8> kTinyRow{"Mother", "walks", "on",  "the",
                                                   "road.",  "with",  "dad", "."};
// "mother" and "road" are near misses: the row holds them only with a capital or with a full stop
// attached.
constexpr std::array<std::string_view, 4> kTinyAnswers{"mother", "road", "walks", "dad"};
// One number per token of kTinyRow, 1 for a target word and 0 for the rest. The two ones are the
// total the game must count.
constexpr std::array<int, 8> kTinyAnswerNumbers{0, 1, 0, 0, 0, 0, 1, 0};

// All ten rows are the same sentence, so the test knows its tokens whichever row the game draws.
// The bank is static because callers get a reference to it.
const games::WordClassBank& tinyBank() {
    static const games::WordClassBank bank{{kTinyRow, kTinyRow, kTinyRow, kTinyRow, kTinyRow,
                                            kTinyRow, kTinyRow, kTinyRow, kTinyRow, kTinyRow},
                                           kTinyAnswers};
    return bank;
}

// Carries the noun game's names but the tiny bank. tapKey is what the labels' NewTouch must show
// as currentGame.
const games::WordClassVariant& tinyVariant() {
    static const games::WordClassVariant v{
        .className = "NounGame",
        .tapKey = "nounGame",
        .questionLine = "Choose the nouns",
        .promptValue = "nouns",
        .bank = tinyBank,
        .logsWidths = false,
    };
    return v;
}

class TinyNounGame : public games::WordClassGame {
  public:
    // Takes the noun game's name, so a lookup of "NounGame" in the scene finds this class.
    static constexpr std::string_view kClassName = "NounGame";
    TinyNounGame() : WordClassGame(tinyVariant()) {}
};

// Registers the tiny game alone, and uses the same content set-up function as the word games.
const shell::GameFamily& tinyFamily() {
    static const shell::GameFamily family{
        .name = "tiny words",
        .registerGames = [] { shell::GameRegistry::add<TinyNounGame>(); },
        .setUpContent = games::setUpWordGamesContent,
    };
    return family;
}

class TinySentenceTest : public testkit::GameSceneFixture {
  protected:
    // The families and assets are chosen before the scene is built from them. The one step after
    // that lets the scene run its first frame.
    void SetUp() override {
        useFamilies({&tinyFamily()});
        useBuiltAssets();
        buildScene(kStandInCategory);
        tw.step();
    }
    // A cast to a reference throws if the scene holds some other class under this name, so a test
    // cannot run on the wrong game.
    TinyNounGame& nouns() { return dynamic_cast<TinyNounGame&>(game("NounGame")); }
    int nextQuestions() { return static_cast<testkit::StandInGame&>(game(kStandInGame)).setUps; }
};

TEST_F(TinySentenceTest, OnlyExactlyEqualTokensAreTargetWords) {
    nouns().SetupQuestion();
    // Labels are built one after another, so the collider of the last token, 7, shows that the
    // whole row is there.
    ASSERT_TRUE(stepUntil([&] { return nouns().labelCollider(7) != nullptr; }, 2));
    for (int i = 0; i < 8; ++i) {
        const auto* touch = nouns().label(i)->getComponent<shell::NewTouch>();
        ASSERT_NE(touch, nullptr);
        EXPECT_EQ(touch->answerNumber, kTinyAnswerNumbers[static_cast<std::size_t>(i)])
            << kTinyRow[static_cast<std::size_t>(i)];
        EXPECT_EQ(touch->currentGame, "nounGame");
        EXPECT_EQ(touch->numberBtn, i);
    }
    EXPECT_EQ(nouns().totalAnswer, 2);
    // The same number that the target labels carry as their answerNumber.
    EXPECT_EQ(correctAnswer(), 1);
}

TEST_F(TinySentenceTest, ATapWhileTheSentenceIsBuiltCannotEndTheQuestionEarly) {
    nouns().SetupQuestion();
    // "walks" answers once its own step has run, long before "dad" is built.
    ASSERT_TRUE(stepUntil([&] { return nouns().labelCollider(1) != nullptr; }, 1));
    // Makes sure the tap below falls inside the building of the row, or the test would prove
    // nothing.
    ASSERT_EQ(nouns().labelCollider(6), nullptr);
    tw.tap(*nouns().label(1));
    // One pick out of two. A total that counted only the labels built so far would also be 1 here,
    // and the question would end.
    EXPECT_EQ(nouns().CorrectPick, 1);
    // Longer than the three seconds between the last target and the end of a question, so a
    // wrongly started end would show.
    tw.stepSeconds(5);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(nextQuestions(), 1);  // the scheduler's first question only
    EXPECT_TRUE(nouns().labelCollider(6)->enabled());

    tw.tap(*nouns().label(6));
    tw.stepSeconds(3.1);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(nextQuestions(), 2);
}

// ---- the three games on their own banks ------------------------------------------------------

struct GameRow {
    const char* className;
    const char* questionLine;
    // The voice clip expected in the first prompt slot.
    const char* prompt;
};

const GameRow kGames[] = {
    {"NounGame", "Choose the nouns", "audio/questions/choose-the-nouns-in-the-sentence"},
    {"VerbGame", "Choose the verbs", "audio/questions/choose-the-verbs-in-the-sentence"},
    {"AdjectiveGame", "Choose the Adjectives",
     "audio/questions/choose-the-adjectives-in-the-sentence"},
};

// WordGamesFixture is already a gtest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class WordClassGamesTest : public WordGamesFixture, public ::testing::WithParamInterface<GameRow> {
  protected:
    games::WordClassGame& played() { return wordGame<games::WordClassGame>(GetParam().className); }
};

TEST_P(WordClassGamesTest, SetUpHidesTheBoardAndAsksByVoiceAndLine) {
    played().SetupQuestion();
    EXPECT_EQ(questionLine(), GetParam().questionLine);
    EXPECT_EQ(promptSlots().front(), GetParam().prompt);
    EXPECT_FALSE(gameboard().activeSelf());
    EXPECT_EQ(correctAnswer(), 1);
    EXPECT_TRUE(played().groupGame.get()->activeSelf());
    // Active but transparent: the sentence is still to be built and must not be seen yet.
    EXPECT_EQ(groupAlpha(played()), 0.0f);
}

TEST_P(WordClassGamesTest, EveryRowComesUpOverManyQuestions) {
    std::set<int> rows;
    // The rows are drawn by chance. If all ten are equally likely, one given row stays away for
    // 300 draws with a chance of 0.9 to the power 300, about 2 in 10^14.
    for (int q = 0; q < 300; ++q) {
        played().SetupQuestion();
        rows.insert(played().numArray);
    }
    EXPECT_EQ(rows.size(), 10u);
    // A set is sorted, so ten distinct values with 0 first and 9 last are exactly the rows 0 to 9.
    EXPECT_EQ(*rows.begin(), 0);
    EXPECT_EQ(*rows.rbegin(), 9);
}

TEST_P(WordClassGamesTest, WrongTapsTurnRedAndTheLastTargetEndsTheQuestion) {
    games::WordClassGame& g = played();
    // Row 8 has at least two targets in each of the three banks (4, 2 and 2), so the loop below
    // also passes through a target that is not the last.
    setUpRow(g, 8);
    std::vector<int> targets;
    std::vector<int> others;
    for (int i = 0; i < g.tempLength; ++i) {
        (g.label(i)->getComponent<shell::NewTouch>()->answerNumber == 1 ? targets : others)
            .push_back(i);
    }
    // The labels marked as targets and the game's own total must agree, or the question would end
    // too early or not at all.
    ASSERT_EQ(static_cast<int>(targets.size()), g.totalAnswer);
    ASSERT_FALSE(others.empty());

    // All the wrong words are tapped first. Each one loses its collider, so it cannot be tapped
    // again, while the targets stay open.
    for (int i : others) tw.tap(*g.label(i));
    // Still a red; how deep it must be to read on the sky, the readable-words test measures.
    constexpr engine::Color wrong = games::WordClassGame::kWrongColour;
    EXPECT_GT(wrong.r, 0.5f);
    EXPECT_EQ(wrong.g + wrong.b, 0.0f);
    for (int i : others) {
        EXPECT_EQ(g.labelText(i)->color(), wrong) << i;
        EXPECT_FALSE(g.labelCollider(i)->enabled());
    }
    EXPECT_EQ(mascotState(), "No");
    // Waits past the three-second end delay: using up every wrong word must not finish the
    // question.
    tw.stepSeconds(5);
    EXPECT_EQ(g.CorrectPick, 0);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());

    // Drops the clips of the wrong taps, so the voices counted below come from the targets alone.
    clearSounds();
    for (std::size_t k = 0; k < targets.size(); ++k) {
        tw.tap(*g.label(targets[k]));
        EXPECT_EQ(g.labelText(targets[k])->color(), games::WordClassGame::kFoundColour);
        EXPECT_EQ(mascotState(), "Yes");
        const bool last = k + 1 == targets.size();
        // Before the last target the rest of the sentence still answers.
        if (!last) {
            EXPECT_TRUE(g.labelCollider(targets[k + 1])->enabled());
        }
    }
    // The last target switches off whatever could still be tapped, so no tap can count while the
    // end is under way.
    for (int i = 0; i < g.tempLength; ++i) EXPECT_FALSE(g.labelCollider(i)->enabled()) << i;
    const auto voices = voiceClips();
    EXPECT_GE(std::count_if(voices.begin(), voices.end(),
                            [](const std::string& c) { return c.find("positive") != c.npos; }),
              static_cast<long>(targets.size()));

    // 2.9 seconds and then 0.2 more put the end between 2.9 and 3.1 seconds after the last target.
    tw.stepSeconds(2.9);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(nextQuestions(), 1);
    tw.stepSeconds(0.2);
    const auto over = tw.messages("QUESTIONOVER");
    ASSERT_EQ(over.size(), 1u);
    // The payload must hold a float: std::get throws if it holds another type.
    EXPECT_FLOAT_EQ(std::get<float>(over.front().payload), 1.0f);
    EXPECT_EQ(groupAlpha(g), 0.0f);
    EXPECT_EQ(g.groupGame.get()->transform().childCount(), 0u);
    EXPECT_TRUE(gameboard().activeSelf());
    EXPECT_EQ(nextQuestions(), 2);
    // A second end would ask for another question in this time and raise the count to 3.
    tw.stepSeconds(10);
    EXPECT_EQ(nextQuestions(), 2);
}

TEST_P(WordClassGamesTest, AnotherRequestWhileTheQuestionIsOpenReplacesIt) {
    games::WordClassGame& g = played();
    setUpRow(g, 0);
    // Every target found: the end of the question is under way...
    for (int i = 0; i < g.tempLength; ++i) {
        if (g.label(i)->getComponent<shell::NewTouch>()->answerNumber == 1) tw.tap(*g.label(i));
    }
    ASSERT_FALSE(g.labelCollider(0)->enabled());
    // One second is still inside the three-second delay, so the old end is pending when the new
    // question comes.
    tw.stepSeconds(1);
    // ...when a new question is asked of the game (as after an advert): the old sentence goes,
    // and its end no longer comes.
    g.SetupQuestion();
    finishLayout(g);
    // One child per token of the new sentence. Labels left over from the old one would make the
    // count too high.
    EXPECT_EQ(static_cast<int>(g.groupGame.get()->transform().childCount()), g.tempLength);
    EXPECT_FALSE(gameboard().activeSelf());
    // The old end had about two seconds to go, so five are enough for it to show if it had not
    // been stopped.
    tw.stepSeconds(5);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(nextQuestions(), 1);
    EXPECT_EQ(g.CorrectPick, 0);
    // The new label 0 can be tapped again, although the old one was switched off.
    EXPECT_TRUE(g.labelCollider(0)->enabled());
}

INSTANTIATE_TEST_SUITE_P(Games, WordClassGamesTest, ::testing::ValuesIn(kGames),
                         [](const auto& param) { return std::string(param.param.className); });

}  // namespace
