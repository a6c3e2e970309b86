// The multiplication game: the row, the groups of dots for every pair of factors, the four
// choices, and the road of a right and of a wrong tap; and the spare tap handler MultiplyTouch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/numbers/multiply/MultiplyGame.h"
#include "games/numbers/multiply/MultiplyTouch.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/tween/Tween.h"
#include "shell/NewTouch.h"
#include "tests/games/numbers/NumberFixture.h"

using namespace numbertest;

namespace {

// x of the shapes by the first factor; all at y 3.7.
const std::vector<std::vector<float>> kShapeX{
    {5.12f}, {3.5f, 6.5f}, {3.0f, 5.12f, 7.3f}, {2, 4, 6, 8}, {2, 3.5f, 5, 6.5f, 8},
};
// Dot offsets from the shape's centre by the second factor.
const std::vector<std::vector<engine::Vec2>> kDotOffsets{
    {{0, 0}},
    {{-0.3f, 0}, {0.3f, 0}},
    {{0.3f, -0.2f}, {-0.3f, -0.2f}, {0, 0.3f}},
    {{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}},
    {{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0, 0}},
};

std::string pictureOf(engine::GameObject& o) {
    return o.getComponent<engine::SpriteRenderer>()->sprite()->name();
}

// The question lies in two separate groups, so a test that clears it away has to destroy both. The
// lists stay empty when either group is absent.
struct MultiplyView {
    engine::GameObject* objects = nullptr;
    engine::GameObject* buttonGroup = nullptr;
    std::vector<engine::GameObject*> row;      // factor, sign, factor, sign, product
    std::vector<engine::GameObject*> drawing;  // dots and shapes, in their order
    std::vector<engine::GameObject*> buttons;
};

MultiplyView readMultiply(engine::World& w) {
    MultiplyView v;
    v.objects = w.find("Obj group");
    v.buttonGroup = w.find("button group");
    if (!v.objects || !v.buttonGroup) return v;
    for (std::size_t i = 0; i < v.objects->transform().childCount(); ++i) {
        // The split goes by child order alone: the first five children are the row, and what
        // follows is the drawing.
        engine::GameObject& o = v.objects->transform().child(i)->gameObject();
        (i < 5 ? v.row : v.drawing).push_back(&o);
    }
    for (std::size_t i = 0; i < v.buttonGroup->transform().childCount(); ++i) {
        v.buttons.push_back(&v.buttonGroup->transform().child(i)->gameObject());
    }
    return v;
}

class MultiplyTest : public NumberFixture {
  protected:
    games::MultiplyGame& game() { return component<games::MultiplyGame>(); }
};

TEST_F(MultiplyTest, EveryFactorPairIsDrawnAsGroupsOfDotsWithFourChoices) {
    buildScene(kNoCategory);
    tw.step();
    std::set<std::pair<int, int>> pairs;
    std::set<int> rightPositions;
    // The factors are drawn by chance, so questions are asked until all 25 pairs and all four
    // places of the right button have turned up. The limit of 3000 ends the loop if one never
    // does, and the two checks after the loop then fail.
    for (int question = 0; question < 3000 && (pairs.size() < 25 || rightPositions.size() < 4);
         ++question) {
        game().SetupQuestion();
        const MultiplyView v = readMultiply(tw.world());
        ASSERT_EQ(v.row.size(), 5u);
        const int a = numberOn(*v.row[0]);
        const int b = numberOn(*v.row[2]);
        SCOPED_TRACE(std::to_string(a) + " x " + std::to_string(b));
        ASSERT_GE(std::min(a, b), 1);
        ASSERT_LE(std::max(a, b), 5);
        pairs.insert({a, b});
        EXPECT_EQ(questionLine(), "Multiplication");
        // The prompt stops at "equals": the last slot is empty, so the answer isn't spoken.
        EXPECT_EQ(promptSlots(),
                  (std::vector<std::string>{
                      "audio/numbers/" + std::to_string(a), "audio/questions/times",
                      "audio/numbers/" + std::to_string(b), "audio/questions/equals", ""}));

        // The row: a, times, b, equals, the hidden product.
        const std::vector<engine::Vec3> rowAt{
            {2.6f, 5.3f, 0}, {4, 5.3f, 0}, {5.4f, 5.3f, 0}, {6.7f, 5.3f, 0}, {8, 5.3f, 0}};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_TRUE(near(v.row[i]->transform().position(), rowAt[i])) << i;
        }
        EXPECT_EQ(v.row[1]->name(), "mutiplySymbol");
        EXPECT_EQ(v.row[3]->name(), "mutiplySymbol");
        EXPECT_EQ(numberOn(*v.row[4]), a * b);
        // The product is written from the start and hidden by zero alpha, on the label and on its
        // tile. A right tap has only to change the colours.
        EXPECT_EQ(labelOf(*v.row[4])->color(), (engine::Color{1, 1, 1, 0}));
        EXPECT_EQ(v.row[4]->getComponent<engine::SpriteRenderer>()->color().a, 0.0f);

        // a shapes of one kind, each with its b dots made just before it.
        ASSERT_EQ(v.drawing.size(), static_cast<std::size_t>(a * (b + 1)));
        std::set<std::string> shapePictures;
        for (int i = 0; i < a; ++i) {
            // Each shape takes b + 1 places, the dots first. With b = 4 the second shape's dots
            // are at 5 to 8 and the shape itself at 9.
            const std::size_t start = static_cast<std::size_t>(i * (b + 1));
            engine::GameObject& shape = *v.drawing[start + static_cast<std::size_t>(b)];
            EXPECT_EQ(shape.name(), "displayObject");
            const engine::Vec3 at{kShapeX[a - 1][i], 3.7f, 0};
            EXPECT_TRUE(near(shape.transform().position(), at)) << "shape " << i;
            shapePictures.insert(pictureOf(shape));
            for (int k = 0; k < b; ++k) {
                engine::GameObject& dot = *v.drawing[start + static_cast<std::size_t>(k)];
                EXPECT_EQ(dot.name(), "dot " + std::to_string(k));
                const engine::Vec2 d = kDotOffsets[b - 1][k];
                // The scene's camera stands at z -10, so a dot at -0.1 is nearer to it than its
                // shape at 0 and shows in front.
                EXPECT_TRUE(near(dot.transform().position(), {at.x + d.x, at.y + d.y, -0.1f}))
                    << "dot " << k << " of shape " << i;
                EXPECT_EQ(pictureOf(dot), "numbers/dot");
            }
        }
        // A set keeps each name once, so one entry means that all the shapes have the same
        // picture.
        EXPECT_EQ(shapePictures.size(), 1u);
        // rfind from position 0 can match only at the start, so 0 means that the name begins with
        // this prefix.
        EXPECT_EQ(shapePictures.begin()->rfind("numbers/shape-", 0), 0u);

        // Four buttons left to right, different numbers, one of them the product.
        ASSERT_EQ(v.buttons.size(), 4u);
        std::set<int> shown;
        int products = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            engine::GameObject& button = *v.buttons[i];
            auto* touch = button.getComponent<shell::NewTouch>();
            ASSERT_NE(touch, nullptr);
            EXPECT_EQ(touch->currentGame, "multiply");
            // Answer numbers run from 1 to 4 here, while the buttons of the equation games are
            // numbered from 0.
            EXPECT_EQ(touch->answerNumber, static_cast<int>(i) + 1);
            EXPECT_TRUE(near(button.transform().position(),
                             {2.23f + 2.0f * static_cast<float>(i), 2.3f, 0}));
            const int choice = numberOn(button);
            shown.insert(choice);
            if (choice == a * b) {
                ++products;
                EXPECT_EQ(correctAnswer(), touch->answerNumber);
                rightPositions.insert(touch->answerNumber);
            } else {
                // A wrong choice has to be a number from 1 to 4 times a number from 5 to 9. 12
                // passes as 2 * 6, while 11 fails, since no such pair gives it.
                bool madeOfDraws = false;
                for (int small = 1; small <= 4; ++small) {
                    madeOfDraws |=
                        choice % small == 0 && choice / small >= 5 && choice / small <= 9;
                }
                EXPECT_TRUE(madeOfDraws) << choice;
            }
        }
        // With four different numbers and one product among them, the other three are surely wrong
        // answers.
        EXPECT_EQ(shown.size(), 4u);
        EXPECT_EQ(products, 1);

        // Both groups go before the next round, because readMultiply looks them up by name and has
        // to meet the new ones only.
        tw.world().destroy(*v.objects);
        tw.world().destroy(*v.buttonGroup);
        tw.step();
    }
    EXPECT_EQ(pairs.size(), 25u);
    EXPECT_EQ(rightPositions.size(), 4u);
}

// Here the scheduler asks the question itself in the first step, unlike in the test above, so that
// a right answer can lead on to a next one.
class MultiplyTapTest : public MultiplyTest {
  protected:
    void SetUp() override {
        MultiplyTest::SetUp();
        buildScene(1);
        tw.step();
        question = readMultiply(tw.world());
        ASSERT_EQ(question.buttons.size(), 4u);
        // Sounds and messages from asking the question are dropped, so the tests count only what
        // their taps cause.
        clearSounds();
        tw.clearMessages();
    }
    engine::GameObject& button(int answerNumber) {
        // Answer numbers start at 1 and the list at 0. at() throws for a number outside 1 to 4.
        return *question.buttons.at(static_cast<std::size_t>(answerNumber - 1));
    }
    MultiplyView question;
};

TEST_F(MultiplyTapTest, RightTapShowsTheProductAndAsksTheNextQuestionThreeSecondsLater) {
    engine::GameObject& right = button(correctAnswer());
    tw.tap(right);
    // The clock has moved on by the time tap() returns, so the press is reckoned one frame back.
    // The waits below are each worked out from this moment, which keeps the frames already run
    // from adding up.
    const double pressedAt = tw.time() - testkit::TestWorld::kFrame;

    EXPECT_EQ(labelOf(*question.row[4])->color(), engine::Color::white());
    EXPECT_EQ(question.row[4]->getComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());
    for (engine::GameObject* b : question.buttons) {
        EXPECT_FALSE(b->getComponent<engine::BoxCollider2D>()->enabled());
    }
    EXPECT_EQ(engine::Tween::count(right), 1);
    EXPECT_NE(tw.find("Confetti2DBlastGreen(Mobile)(Clone)"), nullptr);
    EXPECT_EQ(voiceClips().size(), 2u) << "the game's praise, then routing's";
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/correct"}) << "routing's only";
    EXPECT_EQ(mascotState(), "Yes");

    tw.stepSeconds(pressedAt + 1.05 - tw.time());
    EXPECT_EQ(mascotState(), "Idle");
    // 2.95 s here and 0.1 s more below enclose the 3 s between the tap and the next question.
    tw.stepSeconds(pressedAt + 2.95 - tw.time());
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(tw.find("Obj group"), question.objects);

    tw.stepSeconds(0.1);
    const auto over = tw.messages("QUESTIONOVER");
    ASSERT_EQ(over.size(), 1u);
    // std::get throws if the payload holds anything but a float.
    EXPECT_EQ(std::get<float>(over[0].payload), 1.0f);
    const MultiplyView next = readMultiply(tw.world());
    ASSERT_EQ(next.buttons.size(), 4u);
    // The old pointers are compared but not followed, since the answered question is gone by now.
    EXPECT_NE(next.objects, question.objects);
    EXPECT_NE(next.buttonGroup, question.buttonGroup);
    // Four handlers in the whole world, so none of the old buttons is left beside the new ones.
    EXPECT_EQ(tw.world().findObjectsOfType<shell::NewTouch>().size(), 4u);
}

TEST_F(MultiplyTapTest, WrongTapDropsTheButtonAndLeavesTheQuestionOpen) {
    // Gives the next number round the circle: 1 leads to 2 and 4 to 1, so it is a valid button and
    // not the right one.
    engine::GameObject& wrong = button(correctAnswer() % 4 + 1);
    tw.tap(wrong);
    ASSERT_EQ(voiceClips().size(), 1u);
    EXPECT_EQ(voiceClips()[0].rfind("audio/negative/negative-", 0), 0u);
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
    EXPECT_EQ(mascotState(), "No");
    tw.stepSeconds(1.1);
    // The button falls 6 units, from 2.3 to -3.7.
    EXPECT_NEAR(wrong.transform().position().y, 2.3f - 6.0f, 1e-3);
    EXPECT_EQ(mascotState(), "Idle");
    // Well past the 3 s after which a right answer would have brought the next question.
    tw.stepSeconds(5);
    EXPECT_TRUE(tw.messages("QUESTIONOVER").empty());
    EXPECT_EQ(readMultiply(tw.world()).objects, question.objects);
    EXPECT_TRUE(button(correctAnswer()).getComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(MultiplyTapTest, MultiplyTouchAnswersWithoutRoutingOrDrop) {
    // Switches NewTouch off, so the tap is answered by MultiplyTouch alone. The return type is
    // written out because a lambda would otherwise deduce a plain GameObject and try to copy it.
    const auto handlerOn = [](engine::GameObject& target, int answerNumber) -> engine::GameObject& {
        target.getComponent<shell::NewTouch>()->setEnabled(false);
        auto& touch = target.addComponent<games::MultiplyTouch>();
        touch.answerNumber = answerNumber;
        touch.currentGame = "multiply";
        return target;
    };
    engine::GameObject& wrong = handlerOn(button(correctAnswer() % 4 + 1), correctAnswer() % 4 + 1);
    const float y = wrong.transform().position().y;
    tw.tap(wrong);
    ASSERT_EQ(voiceClips().size(), 1u);
    EXPECT_EQ(voiceClips()[0].rfind("audio/negative/negative-", 0), 0u);
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
    tw.stepSeconds(1.1);
    EXPECT_EQ(wrong.transform().position().y, y) << "nothing moves";
    EXPECT_EQ(mascotState(), "Idle") << "no wrongAnswer";

    // The wrong tap has left the question open, so the right one can follow on the same question;
    // its sounds are counted from zero.
    clearSounds();
    tw.tap(handlerOn(button(correctAnswer()), correctAnswer()));
    EXPECT_EQ(labelOf(*question.row[4])->color(), engine::Color::white()) << "spinCorrect";
    EXPECT_EQ(voiceClips().size(), 2u);
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/correct"});
}

}  // namespace
