// Answer routing: every tap key reaches its game with its argument, switches off its collider
// kind, and drops or bursts as its row says; the faults stop the press where they meet it.
#include "shell/NewTouch.h"

#include <gtest/gtest.h>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "shell/AnswerVars.h"
#include "shell/GameRegistry.h"
#include "shell/QuestionGame.h"
#include "tests/shell/ShellFixture.h"

using namespace shell;

namespace {

// Records each call with the number of voice clips heard before it.
class CallRecorder : public QuestionGame {
  public:
    CallRecorder(std::string name, std::vector<std::string>* calls)
        : name_(std::move(name)), calls_(calls) {}
    std::string_view className() const override { return name_; }
    void SetupQuestion() override {}
    void spinCorrect() override { record("spinCorrect()"); }
    void spinCorrect(int n) override { record("spinCorrect(" + std::to_string(n) + ")"); }
    void wrongAnswer() override { record("wrongAnswer()"); }
    void wrongAnswer(int n) override { record("wrongAnswer(" + std::to_string(n) + ")"); }

  private:
    void record(const std::string& call) {
        const auto voice = engine::HeadlessMixer::get().clipsPlayedOn("QuestionAudio");
        calls_->push_back(name_ + "." + call + "@" + std::to_string(voice.size()));
    }
    std::string name_;
    std::vector<std::string>* calls_;
};

constexpr const char* kBurst = "Confetti2DBlastGreen(Mobile)(Clone)";

class NewTouchTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        addFeedbackClips();
        buildScene();
        tw.step();
    }

    void addGames(std::initializer_list<const char*> games) {
        for (const char* g : games) gameManager().addComponent<CallRecorder>(g, &calls_);
    }

    // An answer object with a box collider; with `bothKinds` also a circle collider, so that a
    // test sees which kind a press switches off.
    NewTouch& answerObject(const std::string& key, int answerNumber, bool bothKinds = false) {
        auto& o = tw.create("answer " + key);
        o.transform().setPosition({5, 4, 0});
        o.addComponent<engine::BoxCollider2D>();
        if (bothKinds) o.addComponent<engine::CircleCollider2D>();
        auto& touch = o.addComponent<NewTouch>();
        touch.currentGame = key;
        touch.answerNumber = answerNumber;
        touch.numberBtn = 9;
        return touch;
    }

    void setCorrect(int value) { gameManager().getComponent<AnswerVars>()->correctAnswer = value; }

    int bursts() {
        int n = 0;
        for (engine::GameObject* r : tw.world().roots()) n += r->name() == kBurst;
        return n;
    }

    std::vector<std::string> calls_;
};

enum class Arg { None, AnswerNumber, NumberBtn };
enum class Kind { Box, Circle };

struct RouteCase {
    const char* key;
    const char* game;
    Arg spin;
    Arg wrong;
    Kind collider;
    bool drop;
    bool burst;
};

const RouteCase kRoutes[] = {
    {"synAntonyms", "SynAntonyms", Arg::None, Arg::AnswerNumber, Kind::Box, false, false},
    {"multiply", "MultiplyGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"digitalValue", "DigitalValues", Arg::None, Arg::None, Kind::Box, true, false},
    {"coinRecognition", "CoinRecognitionGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"noteRecognition", "NoteRecognitionGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"CoinCounting", "CoinCoutingGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"NoteCounting", "NoteCoutingGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"mathAddGame", "MathAddGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"mathMissingAddGame", "MathAddMissingGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"mathMinusGame", "MathMinusGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"mathMissingMinusGame", "MathMiniusMissingGame", Arg::None, Arg::None, Kind::Box, true, false},
    {"oddNumberGame", "OddNumberGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Circle, false, false},
    {"evenNumberGame", "EvenNumberGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Circle, false,
     false},
    {"negativeNumberGame", "NegativeNumberGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Circle,
     false, false},
    {"positiveNumberGame", "PositiveNumberGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Circle,
     false, false},
    {"greaterNumberGame", "GreaterNumberGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Circle, false,
     false},
    {"lessNumberGame", "LessNumberGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Circle, false,
     false},
    {"tensesWord", "TensesWord", Arg::None, Arg::None, Kind::Box, true, false},
    {"tensesSentence", "TensesSentence", Arg::None, Arg::None, Kind::Box, true, false},
    {"verbGame", "VerbGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Box, false, true},
    {"nounGame", "NounGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Box, false, true},
    {"adjectiveGame", "AdjectiveGame", Arg::NumberBtn, Arg::NumberBtn, Kind::Box, false, true},
    {"whatTimeBasic", "WhatTimeBasic", Arg::None, Arg::None, Kind::Box, true, false},
    {"whatTimeHalfHour", "WhatTimeHalfHour", Arg::None, Arg::None, Kind::Box, true, false},
    {"whatTimeReads", "WhatTimeReads", Arg::None, Arg::None, Kind::Box, true, false},
    {"whatTimeHalfBasic", "WhatTimeHalfBasic", Arg::None, Arg::None, Kind::Box, true, false},
};

std::string expectedCall(const RouteCase& c, const char* op, Arg arg, int answerNumber,
                         int numberBtn, int voicesBefore) {
    std::string a;
    if (arg == Arg::AnswerNumber) a = std::to_string(answerNumber);
    if (arg == Arg::NumberBtn) a = std::to_string(numberBtn);
    return std::string(c.game) + "." + op + "(" + a + ")@" + std::to_string(voicesBefore);
}

TEST_F(NewTouchTest, EveryTapKeyRoutesToItsGame) {
    for (const RouteCase& c : kRoutes) gameManager().addComponent<CallRecorder>(c.game, &calls_);
    for (const RouteCase& c : kRoutes) {
        SCOPED_TRACE(c.key);
        // A right press: the game first, then the praise voice and the correct sound.
        calls_.clear();
        clearSounds();
        setCorrect(5);
        NewTouch& right = answerObject(c.key, 5, true);
        tw.tap(right.gameObject());
        EXPECT_EQ(calls_,
                  std::vector<std::string>{expectedCall(c, "spinCorrect", c.spin, 5, 9, 0)});
        ASSERT_EQ(voiceClips().size(), 1u);
        EXPECT_EQ(voiceClips()[0].rfind("audio/positive/positive-", 0), 0u);
        EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/correct"});
        EXPECT_EQ(bursts(), c.burst ? 1 : 0);
        auto* box = right.gameObject().getComponent<engine::BoxCollider2D>();
        auto* circle = right.gameObject().getComponent<engine::CircleCollider2D>();
        EXPECT_EQ(box->enabled(), c.collider != Kind::Box);
        EXPECT_EQ(circle->enabled(), c.collider != Kind::Circle);
        tw.world().destroy(right.gameObject());
        tw.stepSeconds(0.5);

        // A wrong press: the try-again voice and the wrong sound first, then the game.
        calls_.clear();
        clearSounds();
        NewTouch& wrong = answerObject(c.key, 4, true);
        tw.tap(wrong.gameObject());
        EXPECT_EQ(calls_,
                  std::vector<std::string>{expectedCall(c, "wrongAnswer", c.wrong, 4, 9, 1)});
        ASSERT_EQ(voiceClips().size(), 1u);
        EXPECT_EQ(voiceClips()[0].rfind("audio/negative/negative-", 0), 0u);
        EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
        EXPECT_EQ(bursts(), 0);
        tw.stepSeconds(1.0);
        EXPECT_NEAR(wrong.transform().position().y, c.drop ? -2.0f : 4.0f, 1e-3);
        EXPECT_FLOAT_EQ(wrong.transform().position().x, 5.0f);
        tw.world().destroy(wrong.gameObject());
        tw.step();
    }
}

TEST_F(NewTouchTest, APressAnswersOnceAndComparesWithTheAnswerOfThatMoment) {
    addGames({"MathAddGame"});
    setCorrect(2);
    NewTouch& touch = answerObject("mathAddGame", 3);
    tw.step();
    setCorrect(3);  // the question was replaced before the press
    tw.tap(touch.gameObject());
    EXPECT_EQ(calls_, std::vector<std::string>{"MathAddGame.spinCorrect()@0"});
    EXPECT_TRUE(tw.log().contains("3 0")) << "the first press shows 0 as the previous copy";
    tw.tap(touch.gameObject());
    EXPECT_EQ(calls_.size(), 1u) << "the collider is off: a second press is never delivered";
}

TEST_F(NewTouchTest, AKeyInNoRowPlaysFeedbackButCallsAndMovesNothing) {
    addGames({"MathAddGame"});
    setCorrect(1);
    NewTouch& touch = answerObject("MathAddGame", 0);  // a class name, not a tap key
    tw.tap(touch.gameObject());
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
    EXPECT_FALSE(touch.gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    tw.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(touch.transform().position().y, 4.0f);
}

TEST_F(NewTouchTest, AMissingGameStopsThePressAtTheRoutedCall) {
    setCorrect(1);
    NewTouch& right = answerObject("nounGame", 1);
    tw.tap(right.gameObject());
    EXPECT_TRUE(tw.log().contains("NewTouch: no NounGame on GameManager"));
    EXPECT_TRUE(voiceClips().empty()) << "nothing after spinCorrect happens";
    EXPECT_TRUE(fxClips().empty());
    EXPECT_EQ(bursts(), 0);

    NewTouch& wrong = answerObject("multiply", 0);
    tw.tap(wrong.gameObject());
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"}) << "played before";
    tw.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(wrong.transform().position().y, 4.0f) << "no drop";
}

TEST_F(NewTouchTest, WithoutGameManagerThePressOnlyLocksTheObject) {
    tw.world().destroy(gameManager());
    tw.step();
    NewTouch& touch = answerObject("multiply", 0);
    tw.tap(touch.gameObject());
    EXPECT_FALSE(touch.gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(tw.log().contains("NewTouch: no GameManager"));
    EXPECT_TRUE(engine::HeadlessMixer::get().history().empty());
}

}  // namespace
