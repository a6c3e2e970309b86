// The synonym and antonym balloons on the game scene: the draws of kind, slot and rows over many
// questions, the question line and prompt, the rise during which taps do nothing, and the right
// and wrong taps.
#include "games/language/synonyms/SynAntonyms.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "platform/input/BoxCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "shell/NewTouch.h"
#include "tests/games/language/LanguageFixture.h"

using namespace languagetest;

namespace {

class SynAntonymsTest : public LanguageFixture {
  protected:
    void SetUp() override {
        buildScene(kNoCategory);
        tw.step();
    }
    games::SynAntonyms& game() { return component<games::SynAntonyms>(); }
    // The reference is valid only while the balloon exists. Once the right one has burst the game
    // returns null for its slot, so a test must then ask game().balloon() itself.
    engine::GameObject& balloon(int slot) {
        return *game().balloon(static_cast<std::size_t>(slot));
    }
    // The pop splat shown now: at `at`, in red.
    void expectRedSplat(engine::Vec3 at) {
        // The lookup goes by name alone, so the position check below is what ties the splat to the
        // balloon just tapped. A failed ASSERT leaves only this helper, and the calling test runs
        // on.
        engine::GameObject* splat = tw.find("SplatCheapDrops(Clone)");
        ASSERT_NE(splat, nullptr);
        EXPECT_TRUE(near(splat->transform().position(), at))
            << splat->transform().position().y << " for " << at.y;
        EXPECT_EQ(splat->getComponent<engine::ParticleSystem>()->startColor(),
                  (engine::Color{1, 0, 0, 1}));
    }
    // Goes from slot to row to word: correctAnswer() is the slot of the right balloon, numWords()
    // gives the table row shown in that slot, and the row's question is the word asked. With slot
    // 2 and rows {7, 9, 30, 12}, row 30 is the one asked.
    std::string askedWord() {
        const auto row = static_cast<std::size_t>(
            game().numWords().at(static_cast<std::size_t>(correctAnswer())));
        return games::upperCase(game().words()[row].question);
    }
};

TEST_F(SynAntonymsTest, KindSlotAndRowDrawsOverManyQuestions) {
    constexpr int kQuestions = 2000;
    int antonyms = 0;
    std::array<int, 4> slots{};
    for (int question = 0; question < kQuestions; ++question) {
        game().SetupQuestion();
        const int c = correctAnswer();
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 4);
        ++slots[static_cast<std::size_t>(c)];
        const bool antonym = game().ranType() < 3;
        antonyms += antonym;
        EXPECT_EQ(game().findText(), antonym ? "Antonym" : "Synonym");
        EXPECT_EQ(game().words().size(), antonym ? 44u : 35u);

        std::set<std::string> shown;
        for (int k = 0; k < 4; ++k) {
            const int row = game().numWords()[static_cast<std::size_t>(k)];
            // This holds for all four balloons, the right one included. When the right slot is 2,
            // table row 2 is left out of the question altogether.
            EXPECT_NE(row, c) << "the row numbered as the right slot is shown";
            const std::string word = labelOf(balloon(k))->text();
            EXPECT_EQ(word, games::upperCase(game().words()[static_cast<std::size_t>(row)].answer));
            shown.insert(word);
        }
        // Texts are compared, not row numbers, because different rows could carry the same answer
        // and the child would then see two equal balloons.
        EXPECT_EQ(shown.size(), 4u) << "two balloons read the same";

        const std::string asked = askedWord();
        EXPECT_EQ(questionLine(), "What is the " + game().findText() + " of '" + asked + "' ?");
        const auto slotsQueued = promptSlots();
        EXPECT_EQ(slotsQueued[0], "audio/questions/find-the-" + game().findText() + "-of");
        // Clip names keep the capital of the kind and have the word in capitals, as in
        // "audio/Antonym/FAST".
        EXPECT_EQ(slotsQueued[1], "audio/" + game().findText() + "/" + asked);
        // These questions are not played to their end, so the group is taken away by hand before
        // the next one is set up.
        removeNow("balloon Group");
    }
    // A share of 0.6 fits a ranType() drawn evenly from five values, three of them below 3. The
    // tolerance allows 1120 to 1280 antonyms in 2000 questions, and 420 to 580 right answers for
    // each slot.
    EXPECT_NEAR(antonyms / double(kQuestions), 0.6, 0.04);
    for (int n : slots) EXPECT_NEAR(n / double(kQuestions), 0.25, 0.04);
}

TEST_F(SynAntonymsTest, TheQuotedRowAsksInCapitals) {
    // Draw until the antonym row ("Fast", "slow") is asked.
    for (int question = 0; question < 5000; ++question) {
        game().SetupQuestion();
        // Leaving before the removal keeps this question's balloons, whose label is read below.
        if (game().findText() == "Antonym" && askedWord() == "FAST") break;
        removeNow("balloon Group");
    }
    ASSERT_EQ(askedWord(), "FAST");
    EXPECT_EQ(questionLine(), "What is the Antonym of 'FAST' ?");
    EXPECT_EQ(labelOf(balloon(correctAnswer()))->text(), "SLOW");
}

TEST_F(SynAntonymsTest, BalloonsRiseAndTakeTapsOnlyOnceTheLastHasArrived) {
    game().SetupQuestion();
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(balloon(k).transform().position().y, -5.0f);
    // The last balloon arrives between 2.15 s and 2.35 s after the setup, and the two waits in
    // this test stand on either side of that moment.
    tw.stepSeconds(2.15);
    // Still rising: a tap on the right balloon, where it is drawn now, does nothing.
    engine::GameObject& right = balloon(correctAnswer());
    EXPECT_LT(balloon(3).transform().position().y, 3.5f);
    tw.tapWorld(right.getComponent<engine::BoxCollider2D>()->worldCenter().xy());
    EXPECT_EQ(mascotState(), "Idle");
    EXPECT_TRUE(fxClips().empty());
    // NewTouch is added only after the rise, so until then no balloon has the component that the
    // checks below find on it.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(balloon(k).getComponent<shell::NewTouch>(), nullptr);

    tw.stepSeconds(0.2);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(balloon(k).transform().position().y, 3.5f);
        auto* touch = balloon(k).getComponent<shell::NewTouch>();
        ASSERT_NE(touch, nullptr);
        EXPECT_EQ(touch->currentGame, "synAntonyms");
        // answerNumber counts slots from 0, the same numbering as correctAnswer().
        EXPECT_EQ(touch->answerNumber, k);
    }
    const int askedBefore = questionsAsked;
    tw.tap(right);
    EXPECT_EQ(mascotState(), "Yes");
    // The burst is checked a frame after the tap. From here on `right` must not be used, and the
    // loop below skips that slot because balloon() would dereference null.
    tw.step();
    EXPECT_EQ(game().balloon(static_cast<std::size_t>(correctAnswer())), nullptr)
        << "the right balloon bursts";
    for (int k = 0; k < 4; ++k) {
        if (k == correctAnswer()) continue;
        // With their colliders off, the remaining balloons cannot take a second answer while the
        // question closes.
        EXPECT_FALSE(balloon(k).getComponent<engine::BoxCollider2D>()->enabled());
        EXPECT_EQ(colourOf(balloon(k)).a, 1.0f) << "the others stay in view";
    }
    // The question ends about 3 s after the right tap: nothing yet at 2.9 s, and exactly one
    // message 0.15 s later.
    tw.stepSeconds(2.9);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    tw.stepSeconds(0.15);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
    EXPECT_TRUE(gameboard().activeSelf());
    EXPECT_EQ(questionsAsked, askedBefore + 1);
}

TEST_F(SynAntonymsTest, AWrongBalloonVanishesWhereItIs) {
    game().SetupQuestion();
    tw.stepSeconds(2.4);
    // The next slot round is wrong whatever the draw; slot 3 wraps to 0.
    const int wrong = (correctAnswer() + 1) % 4;
    engine::GameObject& b = balloon(wrong);
    const engine::Vec3 at = b.transform().position();
    tw.tap(b);
    EXPECT_EQ(mascotState(), "No");
    // A wrong balloon is made transparent, not destroyed, so `b` can still be read after the wait.
    EXPECT_EQ(colourOf(b).a, 0.0f);
    EXPECT_EQ(labelOf(b)->color().a, 0.0f);
    // The splat appears one unit above the balloon's own position, at y = 4.5 for a balloon
    // resting at 3.5.
    expectRedSplat(at + engine::Vec3{0, 1, 0});
    tw.stepSeconds(1.1);
    EXPECT_TRUE(near(b.transform().position(), at)) << "a wrong balloon does not fall";
    EXPECT_EQ(mascotState(), "Idle");
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());

    // The position is copied before the tap, since the right balloon is gone soon after it.
    const engine::Vec3 rightAt = balloon(correctAnswer()).transform().position();
    tw.tap(balloon(correctAnswer()));
    EXPECT_EQ(mascotState(), "Yes");
    expectRedSplat(rightAt + engine::Vec3{0, 1, 0});
    engine::GameObject* blast = tw.find("Confetti2DBlastGreen(Mobile)(Clone)");
    ASSERT_NE(blast, nullptr);
    // Only x and y are compared; the depth of the confetti is left open.
    EXPECT_LT(
        (blast->transform().position().xy() - (rightAt + engine::Vec3{0, 1, 0}).xy()).length(),
        1e-3f);
    tw.stepSeconds(3.1);
    EXPECT_EQ(tw.messages("QUESTIONOVER").size(), 1u);
}

}  // namespace

namespace {

TEST_F(SynAntonymsTest, EveryWordFitsOnItsBalloon) {
    game().SetupQuestion();
    // One balloon serves for all the words: its label is given each text in turn and measured.
    engine::GameObject& b = balloon(0);
    engine::TextLabel* label = labelOf(b);
    // The round body is 1.9 units wide; the word keeps clear of its rim.
    for (auto table : {games::antonymTable(), games::synonymTable()}) {
        // Only the answers are measured, because the question word is shown in the question line
        // and not on a balloon.
        for (const games::WordPair& row : table) {
            label->setText(games::upperCase(row.answer));
            // width() is in the label's own units, and the lossy scale turns it into world units.
            // A centred word just under 1.7 wide leaves about 0.1 free on each side of the 1.9
            // body.
            EXPECT_LT(label->width() * label->transform().lossyScale().x, 1.7f) << row.answer;
        }
    }
}

}  // namespace
