// The two tenses games on the game scene: the rows they ask, the blank and the buttons of a
// question, the right and wrong taps, the grow-and-settle of TensesWord's right button, and that
// every sentence and verb form fits where it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <variant>

#include "games/language/tenses/TensesBank.h"
#include "games/language/tenses/TensesSentence.h"
#include "games/language/tenses/TensesVariant.h"
#include "games/language/tenses/TensesWord.h"
#include "platform/input/BoxCollider2D.h"
#include "shell/NewTouch.h"
#include "tests/games/language/LanguageFixture.h"

using namespace languagetest;

namespace {

// The parameter is an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Builds the game scene with no category, so each test asks its own questions through
// SetupQuestion. The helpers read back what a player would see: texts and drawn widths.
class TensesTest : public LanguageFixture {
  protected:
    void SetUp() override {
        buildScene(kNoCategory);
        tw.step();
    }
    games::TensesSentence& sentenceGame() { return component<games::TensesSentence>(); }
    games::TensesWord& wordGame() { return component<games::TensesWord>(); }

    // A missing object reads as an empty text, so a comparison fails instead of crashing. An
    // object that is there must carry a label.
    static std::string textOf(engine::GameObject* o) { return o ? labelOf(*o)->text() : ""; }
    // Multiplies the label's own width by its scale in the world, so the scale of the button above
    // it counts too: a width of 2 under a scale of 1.5 is drawn 3 units wide.
    static float drawnWidth(engine::GameObject& o) {
        engine::TextLabel* label = labelOf(o);
        return label->width() * label->transform().lossyScale().x;
    }
};

TEST_F(TensesTest, SentenceGameAsksRowsTwoToTwentySevenWithTheVerbBlanked) {
    const auto rows = games::tensesSentenceRows();
    std::set<int> asked;
    // Many more questions than the 26 rows expected, about thirty for each if they come up evenly,
    // so that a row left out by chance is very unlikely.
    for (int question = 0; question < 800; ++question) {
        sentenceGame().SetupQuestion();
        const int r = sentenceGame().row();
        asked.insert(r);
        const auto& row = rows[static_cast<std::size_t>(r)];
        SCOPED_TRACE("row " + std::to_string(r));
        // The expected text is rebuilt from the bank's row, so the test follows a changed sentence
        // without being edited.
        const auto texts = games::blankSentence(games::fragmentsOf(row.sentence), row.verb);
        ASSERT_NE(sentenceGame().textQuestion(), nullptr);
        EXPECT_EQ(textOf(sentenceGame().textQuestion()), texts.blanked);
        EXPECT_NE(texts.blanked.find("______"), std::string::npos);
        EXPECT_EQ(questionLine(), std::string(row.tense) + " Tense");
        EXPECT_EQ(promptSlots()[0], "audio/questions/choose-" + lower(row.tense) + "-tense");
        EXPECT_TRUE(near(sentenceGame().textQuestion()->transform().position(), {5.02f, 5, 0}));
        const engine::Vec3 at[] = {{3, 3.5f, 0}, {7, 3.5f, 0}, {3, 2, 0}, {7, 2, 0}};
        // Buttons 0 and 1 form the upper pair and 2 and 3 the lower, in the order of the row's
        // forms.
        for (std::size_t k = 0; k < 4; ++k) {
            engine::GameObject* b = sentenceGame().button(k);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(near(b->transform().position(), at[k])) << "button " << k;
            EXPECT_EQ(textOf(b), row.forms[k]);
            auto* touch = b->getComponent<shell::NewTouch>();
            ASSERT_NE(touch, nullptr);
            EXPECT_EQ(touch->currentGame, "tensesSentence");
            // Counted from 0 in this game, while the word game counts from 1. Mixing the two would
            // point at the wrong button.
            EXPECT_EQ(touch->answerNumber, static_cast<int>(k));
        }
        // The button that AnswerVars names carries the verb of the blank.
        ASSERT_GE(correctAnswer(), 0);
        ASSERT_LT(correctAnswer(), 4);
        EXPECT_EQ(textOf(sentenceGame().button(static_cast<std::size_t>(correctAnswer()))),
                  row.verb);
        // Clears this question's objects before the next round, so that the next set-up starts
        // without them.
        removeNow("tenses group");
    }
    std::set<int> expected;
    for (int r = 2; r <= 27; ++r) expected.insert(r);
    // Equality checks both directions: rows 2 to 27 all came up, and rows 0 and 1, which the bank
    // also holds, did not.
    EXPECT_EQ(asked, expected);
}

TEST_F(TensesTest, WordGameAsksEveryRowAndTheRightButtonIsItsTense) {
    const auto rows = games::tensesWordRows();
    std::set<int> asked;
    for (int question = 0; question < 800; ++question) {
        wordGame().SetupQuestion();
        const int r = wordGame().row();
        asked.insert(r);
        const auto& row = rows[static_cast<std::size_t>(r)];
        SCOPED_TRACE("row " + std::to_string(r));
        std::string whole;
        for (const auto& f : games::fragmentsOf(row.sentence)) whole += f;
        // Shown whole and without the leading blank that the sentence game's completed text has.
        EXPECT_EQ(textOf(wordGame().textQuestion()), whole);
        EXPECT_EQ(questionLine(), "Choose the right answer.");
        EXPECT_EQ(promptSlots()[0], "audio/questions/is-the-sentence-in-past-present-future-tense");
        EXPECT_TRUE(near(wordGame().textQuestion()->transform().position(), {5.02f, 4.5f, 1}));
        const char* names[] = {"Past", "Present", "Future"};
        for (std::size_t k = 0; k < 3; ++k) {
            engine::GameObject* b = wordGame().button(k);
            ASSERT_NE(b, nullptr);
            // The three buttons stand in one line at x = 2, 5 and 8.
            EXPECT_TRUE(
                near(b->transform().position(), {2.0f + 3.0f * static_cast<float>(k), 2, 0}));
            EXPECT_EQ(textOf(b), names[k]);
            EXPECT_EQ(b->getComponent<shell::NewTouch>()->answerNumber, static_cast<int>(k) + 1);
        }
        // Turns the answer number into an index: answer 2 is button 1, "Present", which matches a
        // row whose tense is "present".
        EXPECT_EQ(lower(textOf(wordGame().button(static_cast<std::size_t>(correctAnswer() - 1)))),
                  row.tense);
        removeNow("tenses group");
    }
    // Counts the different rows asked. It equals the size of the word bank, so here no row is held
    // back.
    EXPECT_EQ(asked.size(), 29u);
}

TEST_F(TensesTest, RightTapCompletesTheSentenceAndTheNextQuestionComesFourSecondsLater) {
    sentenceGame().SetupQuestion();
    // The board is hidden while a question is open and shown again when it ends, which is checked
    // further down.
    EXPECT_FALSE(gameboard().activeSelf());
    const int right = correctAnswer();
    engine::GameObject* rightButton = sentenceGame().button(static_cast<std::size_t>(right));
    const engine::Vec3 rightAt = rightButton->transform().position();
    // Taken before the tap, because the count is expected to grow by exactly one.
    const int askedBefore = questionsAsked;
    tw.tap(*rightButton);

    EXPECT_EQ(mascotState(), "Yes");
    EXPECT_EQ(textOf(sentenceGame().textQuestion()), sentenceGame().allSentence());
    EXPECT_EQ(sentenceGame().allSentence().front(), ' ');
    // The right button vanishes with the others. A colour of zero alpha only hides a button, so
    // its collider must be off as well for it to take no further taps.
    for (std::size_t k = 0; k < 4; ++k) {
        engine::GameObject* b = sentenceGame().button(k);
        EXPECT_EQ(colourOf(*b).a, 0.0f) << "button " << k << " stays visible";
        EXPECT_EQ(labelOf(*b)->color().a, 0.0f);
        EXPECT_FALSE(b->getComponent<engine::BoxCollider2D>()->enabled());
    }
    EXPECT_TRUE(near(rightButton->transform().position(), rightAt)) << "the right one moved";
    EXPECT_FALSE(fxClips().empty());

    // The times add up from the tap: the mascot is idle at 1.05 s, nothing has been sent at 3.85
    // s, and the message is there at 4.10 s.
    tw.stepSeconds(1.05);
    EXPECT_EQ(mascotState(), "Idle");
    tw.stepSeconds(2.8);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_NE(tw.find("tenses group"), nullptr);
    tw.stepSeconds(0.25);
    // Fatal, since the next line reads the first message.
    ASSERT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_EQ(std::get<float>(tw.messages("QUESTIONOVER")[0].payload), 1.0f);
    EXPECT_TRUE(gameboard().activeSelf());
    // The group is looked for one step after the message.
    tw.step();
    EXPECT_EQ(tw.find("tenses group"), nullptr);
    EXPECT_EQ(questionsAsked, askedBefore + 1);
}

TEST_F(TensesTest, WrongTapsDropTheirButtonAndLeaveTheQuestionOpen) {
    for (auto* game : {static_cast<shell::QuestionGame*>(&sentenceGame()),
                       static_cast<shell::QuestionGame*>(&wordGame())}) {
        SCOPED_TRACE(std::string(game->className()));
        game->SetupQuestion();
        // Tells the games apart by address; the loop holds both through their common base.
        const bool word = game == &wordGame();
        const std::size_t count = word ? 3 : 4;
        const auto buttonAt = [&](std::size_t k) {
            return word ? wordGame().button(k) : sentenceGame().button(k);
        };
        // Brings both numberings to a button index: the word game's answers start at 1, the
        // sentence game's at 0.
        const auto rightIndex =
            static_cast<std::size_t>(word ? correctAnswer() - 1 : correctAnswer());
        for (std::size_t k = 0; k < count; ++k) {
            if (k == rightIndex) continue;
            engine::GameObject* wrong = buttonAt(k);
            // Remembered before the tap, since the drop is measured against it: after 1.1 s a
            // wrong button is 6 units lower.
            const float y = wrong->transform().position().y;
            tw.tap(*wrong);
            EXPECT_EQ(mascotState(), "No");
            tw.stepSeconds(1.1);
            EXPECT_EQ(mascotState(), "Idle");
            EXPECT_NEAR(wrong->transform().position().y, y - 6.0f, 1e-3f);
            // A wrong tap must not end the question. The loop goes through all the wrong buttons
            // before the right one is tapped.
            EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
        }
        tw.tap(*buttonAt(rightIndex));
        EXPECT_EQ(mascotState(), "Yes");
        tw.stepSeconds(4.1);
        EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
        // Without this the sentence game's message would still be counted and the word game would
        // find two.
        tw.clearMessages();
    }
}

TEST_F(TensesTest, ARowWithNoRightButtonSkipsToTheNextQuestion) {
    // Each game's mechanism given a row that no button answers: its verb among no forms, or no
    // fragment that is its verb.
    games::TensesVariant sentenceRow = games::tensesSentenceVariant();
    sentenceRow.bank = [] {
        return std::vector<games::TensesRow>{
            {"We |sing| songs.", "sing", "Present", {"sang", "sings", "will sing", "sung"}}};
    };
    // The bank now has a single row, number 0, while the sentence game otherwise starts at row 2.
    sentenceRow.firstAskedRow = 0;
    games::TensesVariant wordRow = games::tensesWordVariant();
    wordRow.bank = [] {
        return std::vector<games::TensesRow>{{"We |sing| songs.", "sang", "past", {}}};
    };
    for (const games::TensesVariant* variant : {&sentenceRow, &wordRow}) {
        SCOPED_TRACE(std::string(variant->className));
        // Adds a separate game for the variant, so the scene's own two games keep their banks.
        auto& g = gameManager().addComponent<games::TensesGame>(*variant);
        // The added game borrows the text templates of the scene's game of the same kind. The cast
        // gives both branches one type, the base they share.
        g.TextTemplates =
            (variant == &wordRow ? static_cast<games::TensesGame&>(wordGame()) : sentenceGame())
                .TextTemplates;
        g.rectTemplates = sentenceGame().rectTemplates;
        const int askedBefore = questionsAsked;
        g.SetupQuestion();
        tw.step(2);
        EXPECT_EQ(tw.find("tenses group"), nullptr);
        EXPECT_TRUE(gameboard().activeSelf());
        // The skipped question still counts as asked, so the run goes on past a row that cannot be
        // answered.
        EXPECT_EQ(questionsAsked, askedBefore + 1);
        EXPECT_TRUE(tw.log().contains(std::string(variant->className) +
                                      ": row 0 has no button for its answer; question skipped"));
        // Removes the added game before the next variant is tried, so that only one is present at
        // a time.
        tw.world().destroy(g);
        tw.step();
    }
}

TEST_F(TensesTest, WordGameGrowsTheRightButtonThenSettlesIt) {
    wordGame().SetupQuestion();
    const auto right = static_cast<std::size_t>(correctAnswer() - 1);
    engine::GameObject* button = wordGame().button(right);
    const std::string sentence = textOf(wordGame().textQuestion());
    tw.tap(*button);
    for (std::size_t k = 0; k < 3; ++k) {
        if (k != right) {
            EXPECT_EQ(colourOf(*wordGame().button(k)).a, 0.0f);
        }
    }
    // Unlike in the sentence game, the right button stays visible, because it is the one that
    // grows.
    EXPECT_EQ(colourOf(*button).a, 1.0f);
    // Nothing was blanked in this game, so a right tap leaves the sentence as it was.
    EXPECT_EQ(textOf(wordGame().textQuestion()), sentence);

    struct At {
        double seconds;
        engine::Vec3 scale;
    };
    // Seconds after the tap (the tap's own frame is the first).
    const At marks[] = {{0.52, {2, 2, 2}}, {0.97, {2, 2, 2}}, {1.52, {1.4f, 1.2f, 1}}};
    double now = 0;
    for (const At& m : marks) {
        // The marks count from the tap but the clock moves by differences: 0.52, then 0.45, then
        // 0.55 seconds.
        tw.stepSeconds(m.seconds - now);
        now = m.seconds;
        EXPECT_TRUE(near(button->transform().localScale(), m.scale, 0.02f))
            << "at " << m.seconds << " s: " << button->transform().localScale().x;
    }
}

TEST_F(TensesTest, SentencesAndFormsFitWhereTheyAreDrawn) {
    // The board is 9.2 units wide; a button's face is 2.4 units times its scale.
    constexpr float kBoard = 9.0f;
    for (int question = 0; question < 400; ++question) {
        sentenceGame().SetupQuestion();
        engine::GameObject& text = *sentenceGame().textQuestion();
        EXPECT_LT(drawnWidth(text), kBoard) << labelOf(text)->text();
        // Puts in the text a right tap would show. The verb may be wider than the six underscores,
        // so both versions are measured.
        labelOf(text)->setText(sentenceGame().allSentence());
        EXPECT_LT(drawnWidth(text), kBoard) << labelOf(text)->text();
        for (std::size_t k = 0; k < 4; ++k) {
            engine::GameObject& b = *sentenceGame().button(k);
            // The face at scale 1.5 is 3.6 units wide; taking off 0.3 leaves a margin, so a form
            // must stay under 3.3.
            EXPECT_LT(drawnWidth(b), 2.4f * 1.5f - 0.3f) << labelOf(b)->text();
        }
        removeNow("tenses group");
        wordGame().SetupQuestion();
        engine::GameObject& whole = *wordGame().textQuestion();
        EXPECT_LT(drawnWidth(whole), kBoard) << labelOf(whole)->text();
        removeNow("tenses group");
    }
}

}  // namespace
