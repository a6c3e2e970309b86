// Answer routing: every tap key reaches its game with its argument, switches off its collider
// kind, and drops or bursts as its row says; the faults stop the press where they meet it.
#include "shell/NewTouch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "shell/AnswerVars.h"
#include "shell/GameRegistry.h"
#include "shell/QuestionGame.h"
#include "shell/RoutingTable.h"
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
    // The number after "@" is how many voice clips had played when the game was called. This puts
    // the order of call and voice into one string: "@0" means the game came first, "@1" that the
    // feedback voice did.
    void record(const std::string& call) {
        const auto voice = engine::HeadlessMixer::get().clipsPlayedOn("QuestionAudio");
        calls_->push_back(name_ + "." + call + "@" + std::to_string(voice.size()));
    }
    std::string name_;
    // Not owned. It points at the fixture's list, so all recorders write to one list in the order
    // of their calls.
    std::vector<std::string>* calls_;
};

// The name of the burst object as it appears in the world. bursts() compares it exactly, so a
// renamed template would make the count zero.
constexpr const char* kBurst = "Confetti2DBlastGreen(Mobile)(Clone)";

// A test puts recorders on the game manager, creates an answer object, sets the correct answer and
// taps. The results are then read from four places: the recorded calls, the clips played, the
// colliders and the object's position.
class NewTouchTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        addFeedbackClips();
        buildScene();
        // Runs one frame on the built scene before a test adds its own objects.
        tw.step();
    }

    void addGames(std::initializer_list<const char*> games) {
        for (const char* g : games) gameManager().addComponent<CallRecorder>(g, &calls_);
    }

    // An answer object with a box collider; with `bothKinds` also a circle collider, so that a
    // test sees which kind a press switches off.
    NewTouch& answerObject(const std::string& key, int answerNumber, bool bothKinds = false) {
        auto& o = tw.create("answer " + key);
        // The height of 4 is the base of the drop checks: a dropped answer ends at -2, one that
        // stays is still at 4.
        o.transform().setPosition({5, 4, 0});
        o.addComponent<engine::BoxCollider2D>();
        if (bothKinds) o.addComponent<engine::CircleCollider2D>();
        auto& touch = o.addComponent<NewTouch>();
        touch.currentGame = key;
        touch.answerNumber = answerNumber;
        // Kept different from the answer numbers in the tests, so that a recorded argument shows
        // which of the two fields was passed on.
        touch.numberBtn = 9;
        return touch;
    }

    void setCorrect(int value) { gameManager().getComponent<AnswerVars>()->correctAnswer = value; }

    // Counts root objects only; each name comparison adds 0 or 1.
    int bursts() {
        int n = 0;
        for (engine::GameObject* r : tw.world().roots()) n += r->name() == kBurst;
        return n;
    }

    std::vector<std::string> calls_;
};

// Builds the same text as CallRecorder::record, so the two formats must change together. A wrong
// press on "nounGame" with answer number 4 and button number 9 gives "NounGame.wrongAnswer(9)@1",
// because that row passes the button number. An argument of None leaves the brackets empty, which
// matches the overloads without a parameter.
std::string expectedCall(const Route& r, const char* op, RouteArgument arg, int answerNumber,
                         int numberBtn, int voicesBefore) {
    std::string a;
    if (arg == RouteArgument::AnswerNumber) a = std::to_string(answerNumber);
    if (arg == RouteArgument::NumberBtn) a = std::to_string(numberBtn);
    return std::string(r.game) + "." + op + "(" + a + ")@" + std::to_string(voicesBefore);
}

// The rows whose values differ from the common tap row (no argument, box, drop, no burst).
TEST(RoutingTableTest, TheUncommonRowsAreAsGiven) {
    using enum RouteArgument;
    const Route* syn = routeFor("synAntonyms");
    // An assertion rather than an expectation, since the lines below read through the pointer.
    ASSERT_NE(syn, nullptr);
    EXPECT_EQ(syn->spinArgument, None);
    EXPECT_EQ(syn->wrongArgument, AnswerNumber);
    EXPECT_FALSE(syn->drop);
    for (const char* bubble : {"oddNumberGame", "evenNumberGame", "negativeNumberGame",
                               "positiveNumberGame", "greaterNumberGame", "lessNumberGame"}) {
        const Route* r = routeFor(bubble);
        ASSERT_NE(r, nullptr) << bubble;
        EXPECT_EQ(r->collider, ColliderKind::Circle) << bubble;
        EXPECT_EQ(r->spinArgument, NumberBtn) << bubble;
        EXPECT_FALSE(r->drop || r->burst) << bubble;
    }
    for (const char* word : {"verbGame", "nounGame", "adjectiveGame"}) {
        const Route* r = routeFor(word);
        ASSERT_NE(r, nullptr) << word;
        EXPECT_TRUE(r->burst) << word;
        EXPECT_FALSE(r->drop) << word;
        EXPECT_EQ(r->wrongArgument, NumberBtn) << word;
    }
    // The tap key and the game's class name are spelled differently here, so the one can't be
    // derived from the other. Both spellings are fixed by the table.
    EXPECT_EQ(routeFor("CoinCounting")->game, "CoinCoutingGame");
    EXPECT_EQ(routeFor("digitalValue")->game, "DigitalValues");
    EXPECT_TRUE(routeFor("whatTimeReads")->drop);
}

TEST_F(NewTouchTest, EveryTapKeyRoutesToItsGame) {
    // Every row's game is present, so a press that goes to the wrong game is recorded under that
    // game's name and fails the comparison.
    for (const Route& r : routingTable()) {
        gameManager().addComponent<CallRecorder>(std::string(r.game), &calls_);
    }
    for (const Route& c : routingTable()) {
        SCOPED_TRACE(std::string(c.tapKey));
        const std::string key(c.tapKey);
        // A right press: the game first, then the praise voice and the correct sound.
        calls_.clear();
        clearSounds();
        // Stays 5 for both presses of this row: the first object carries 5 and is right, the
        // second carries 4 and is wrong.
        setCorrect(5);
        NewTouch& right = answerObject(key, 5, true);
        tw.tap(right.gameObject());
        EXPECT_EQ(calls_, std::vector<std::string>{
                              expectedCall(c, "spinCorrect", c.spinArgument, 5, 9, 0)});
        // Checks the size before element 0 is read, and that exactly one voice clip was played.
        ASSERT_EQ(voiceClips().size(), 1u);
        // A search for the prefix that may only match at position 0, so it means "starts with".
        // The rest of the clip name is left open.
        EXPECT_EQ(voiceClips()[0].rfind("audio/positive/positive-", 0), 0u);
        EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/correct"});
        EXPECT_EQ(bursts(), c.burst ? 1 : 0);
        auto* box = right.gameObject().getComponent<engine::BoxCollider2D>();
        auto* circle = right.gameObject().getComponent<engine::CircleCollider2D>();
        // Exactly the row's kind must be off. For a Circle row the box stays enabled and the
        // circle does not; for a Box row it is the other way round.
        EXPECT_EQ(box->enabled(), c.collider != ColliderKind::Box);
        EXPECT_EQ(circle->enabled(), c.collider != ColliderKind::Circle);
        // The next answer object is created at the same position, so this one is removed first.
        tw.world().destroy(right.gameObject());
        // Gives a burst time to vanish; otherwise it would still be counted when the wrong press
        // expects none.
        tw.stepSeconds(0.5);

        // A wrong press: the try-again voice and the wrong sound first, then the game.
        calls_.clear();
        clearSounds();
        NewTouch& wrong = answerObject(key, 4, true);
        tw.tap(wrong.gameObject());
        EXPECT_EQ(calls_, std::vector<std::string>{
                              expectedCall(c, "wrongAnswer", c.wrongArgument, 4, 9, 1)});
        ASSERT_EQ(voiceClips().size(), 1u);
        EXPECT_EQ(voiceClips()[0].rfind("audio/negative/negative-", 0), 0u);
        EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
        EXPECT_EQ(bursts(), 0);
        tw.stepSeconds(1.0);
        // One second is enough for the whole fall from 4 to -2. The tolerance allows for rounding
        // in the movement, while x must not change at all.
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
    // Lets the object live through a frame while the correct answer is still 2, so that a value
    // copied early would be the old one.
    tw.step();
    setCorrect(3);  // the question was replaced before the press
    tw.tap(touch.gameObject());
    // The object carries 3. Compared with the earlier answer 2, this press would have been
    // recorded as wrongAnswer.
    EXPECT_EQ(calls_, std::vector<std::string>{"MathAddGame.spinCorrect()@0"});
    const auto& lines = tw.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "3 3"), lines.end())
        << "the answer number and the right answer read at this press";
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "3 0"), lines.end()) << "not a stale copy";
    tw.tap(touch.gameObject());
    EXPECT_EQ(calls_.size(), 1u) << "the collider is off: a second press is never delivered";
}

TEST_F(NewTouchTest, AKeyInNoRowPlaysFeedbackButCallsAndMovesNothing) {
    addGames({"MathAddGame"});
    setCorrect(1);
    // The answer 0 differs from the correct 1, so the press counts as wrong. Feedback and the
    // collider lock need no row; the game call and the drop do.
    NewTouch& touch = answerObject("MathAddGame", 0);  // a class name, not a tap key
    tw.tap(touch.gameObject());
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"});
    EXPECT_FALSE(touch.gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    // Waits as long as a dropping row needs to reach -2, so an unchanged height really means no
    // drop.
    tw.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(touch.transform().position().y, 4.0f);
}

TEST_F(NewTouchTest, AMissingGameStopsThePressAtTheRoutedCall) {
    setCorrect(1);
    // No recorder was added, so the lookup of the game fails. On a right press the game is called
    // before voice, sound and burst, which is why none of them happens.
    NewTouch& right = answerObject("nounGame", 1);
    tw.tap(right.gameObject());
    EXPECT_TRUE(tw.log().contains("NewTouch: no NounGame on GameManager"));
    EXPECT_TRUE(voiceClips().empty()) << "nothing after spinCorrect happens";
    EXPECT_TRUE(fxClips().empty());
    EXPECT_EQ(bursts(), 0);

    // On a wrong press the feedback comes before the game call, so the sound is heard and only the
    // drop is lost.
    NewTouch& wrong = answerObject("multiply", 0);
    tw.tap(wrong.gameObject());
    EXPECT_EQ(fxClips(), std::vector<std::string>{"audio/fx/mini-wrong"}) << "played before";
    tw.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(wrong.transform().position().y, 4.0f) << "no drop";
}

TEST_F(NewTouchTest, WithoutGameManagerThePressOnlyLocksTheObject) {
    tw.world().destroy(gameManager());
    // A frame passes after the removal, so the answer object is created and pressed with the
    // manager already gone.
    tw.step();
    NewTouch& touch = answerObject("multiply", 0);
    tw.tap(touch.gameObject());
    EXPECT_FALSE(touch.gameObject().getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(tw.log().contains("NewTouch: no GameManager"));
    // Looks at the mixer's whole history, so a clip on any source would fail this, not only one on
    // the voice or effects source.
    EXPECT_TRUE(engine::HeadlessMixer::get().history().empty());
}

}  // namespace
