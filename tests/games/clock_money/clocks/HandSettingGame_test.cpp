/*
 * Plays the two games in which a child turns a clock hand to an asked time, SetHourHand and
 * SetMinute. The tests read the time back from the question line, work out the angle it calls for,
 * and let go of the hand there or elsewhere, by a drag or by calling checkAngle directly. The
 * verdict is read from the mascot's state, and a right answer needs about three seconds of game
 * time before the question is over. Times are drawn at random, so many tests ask over and over to
 * meet all the rows.
 */
#include "games/clock_money/clocks/HandSettingGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "games/clock_money/clocks/ClockFace.h"
#include "games/clock_money/clocks/ClockHandScript.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

// Angles here run clockwise from 12, while rotations about z run the other way, hence the minus
// signs wherever a hand is turned.
class HandSettingTest : public ClockMoneyTest {
  protected:
    // Asks one question of the named game and hands back its component. It is not the test hook
    // SetUp, so each test calls it itself, once per question.
    HandSettingGame& setUp(const char* name) {
        ask(name);
        return dynamic_cast<HandSettingGame&>(game(name));
    }
    // Found by its script, not its name: the dragged hand is the hour hand in one game and the
    // minute hand in the other, and no other hand may carry the script.
    engine::GameObject& dragged() {
        auto scripts = tw.world().findObjectsOfType<ClockHandScript>();
        EXPECT_EQ(scripts.size(), 1u);
        return scripts.front()->gameObject();
    }
    // Its rotation holds the right answer; checkAngle compares the dragged hand with it.
    engine::GameObject& target() { return *tw.find("temp Answer"); }
    // Turns the dragged hand to `angle` (clockwise from 12) as a drag would leave it.
    void turnTo(float angle) { dragged().transform().setLocalEulerAngles({0, 0, -angle}); }
    // A world point on a circle around the pivot. Sine goes to x and cosine to y because the angle
    // starts at 12: 90 gives a point 1.2 units to the right.
    engine::Vec2 pointAt(float angle, float radius = 1.2f) {
        const engine::Vec3 c = dragged().transform().position();
        const float r = angle * engine::kDegToRad;
        return {c.x + radius * std::sin(r), c.y + radius * std::cos(r)};
    }
    // The place to press when starting a drag. It moves as the hand turns, so it has to be read
    // anew before each drag.
    engine::Vec2 drawnCentre(engine::GameObject& pivot) {
        return pivot.getComponentInChildren<engine::SpriteRenderer>()->bounds().center().xy();
    }
    // Where the drawn hand picture under `pivot` points, clockwise from 12, in [0, 360).
    static float drawnAngle(engine::GameObject& pivot) {
        engine::Vec3 c[4];
        pivot.getComponentInChildren<engine::SpriteRenderer>()->worldCorners(c);
        const engine::Vec3 base = (c[0] + c[1]) * 0.5f;
        const engine::Vec3 tip = (c[2] + c[3]) * 0.5f;
        // With x given before y, atan2 measures clockwise from 12: a tip straight to the right
        // gives 90, one straight to the left -90, folded to 270.
        return engine::normalizeDegrees(std::atan2(tip.x - base.x, tip.y - base.y) *
                                        engine::kRadToDeg);
    }
    // The time the question line asks for: "... to 6:50 o'clock" is {6, 50}, "... to 8  o'clock"
    // and "... to 7 o'clock" {h, 0}.
    struct Asked {
        int hour = 0;
        int minutes = 0;
    };
    Asked askedTime() {
        const std::string line = questionLine();
        const std::size_t at = line.find(" to ") + 4;
        // stoi stops at the first character that is no digit, so "6:50" gives the hour 6 and the
        // part after the colon is read separately.
        Asked a{std::stoi(line.substr(at)), 0};
        if (const std::size_t colon = line.find(':', at); colon != std::string::npos) {
            a.minutes = std::stoi(line.substr(colon + 1));
        }
        return a;
    }
};

// The shorter way round the dial: 355 and 0 differ by 355 as numbers but by 5 degrees here.
float distance(float a, float b) {
    const float d = std::fabs(engine::normalizeDegrees(a) - engine::normalizeDegrees(b));
    return d > 180 ? 360 - d : d;
}

TEST_F(HandSettingTest, TheMinuteGamesHourHandStandsWhereARealClockHasIt) {
    std::set<std::string> lines;
    for (int q = 0; q < 200; ++q) {
        setUp("SetMinute");
        const Asked t = askedTime();
        lines.insert(questionLine());
        // Half a degree a minute past its hour mark: at 6:50 it is 25 degrees on from 6.
        EXPECT_NEAR(distance(drawnAngle(*tw.find("Hour Hand")), 30.0f * t.hour + t.minutes / 2.0f),
                    0, 0.01f)
            << questionLine();
    }
    // All twelve rows must have come up. If each is equally likely, 200 questions miss one with a
    // chance of well under one in a million.
    EXPECT_EQ(lines.size(), 12u);
}

TEST_F(HandSettingTest, TheHandLetGoOnTheAskedTimeIsRightAndOnAnotherMarkWrong) {
    // The minute game's asked angle is the minutes' (6 degrees a minute), never its hour mark.
    const struct {
        const char* game;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        float (*right)(Asked);
        float (*wrong)(Asked);
    } cases[] = {
        {"SetHourHand", [](Asked t) { return 30.0f * t.hour; },
         [](Asked t) { return 30.0f * t.hour + 30; }},
        {"SetMinute", [](Asked t) { return 6.0f * t.minutes; },
         [](Asked t) { return 30.0f * t.hour; }},
    };
    for (const auto& c : cases) {
        for (int q = 0; q < 24; ++q) {
            setUp(c.game);
            const Asked t = askedTime();
            // The wrong release comes first, since a right one ends the question. For 6:50 the
            // wrong mark is 180 and the right one 300. A row such as 3:15, with both hands on one
            // mark, would break this check.
            tw.drag(drawnCentre(dragged()), pointAt(c.wrong(t)));
            EXPECT_EQ(mascotState(), "No") << questionLine();
            tw.drag(drawnCentre(dragged()), pointAt(c.right(t)));
            EXPECT_EQ(mascotState(), "Yes") << questionLine();
            tw.stepSeconds(3.1);
        }
    }
}

TEST_F(HandSettingTest, TheDraggedHandStartsOnAnHourMarkAndOnTheAnswerOnlyByChance) {
    // The window also tells the two games apart when the answer is worked out below.
    for (const auto& [name, window] : {std::pair{"SetHourHand", 8.0f}, {"SetMinute", 3.0f}}) {
        // One start in twelve makes about 20 hits in 240; the limit of 60 leaves ample room for
        // chance.
        const int questions = 240;
        int onTheAnswer = 0;
        std::set<int> marks;
        for (int q = 0; q < questions; ++q) {
            setUp(name);
            const Asked t = askedTime();
            const float answer = window == 8 ? 30.0f * t.hour : 6.0f * t.minutes;
            const float start = drawnAngle(dragged());
            // remainder measures to the nearest multiple of 30, so a start of 359.99 counts as
            // 0.01 off its mark and not 29.99.
            EXPECT_NEAR(std::remainder(start, 30.0f), 0, 0.01f) << name;
            // 359.99 rounds to mark 12, which the modulo folds onto mark 0.
            marks.insert(static_cast<int>(std::lround(start / 30)) % 12);
            if (distance(start, answer) < window) ++onTheAnswer;
        }
        // Drawn apart from the asked time: one start in twelve lands on the answer.
        EXPECT_LT(onTheAnswer, questions / 4) << name;
        EXPECT_EQ(marks.size(), 12u) << name;
        // No question was answered in the loop, so the last one still stands and is cleared away
        // before the other game begins.
        tw.world().destroy(*tw.find("Game Objects"));
        tw.step();
    }
}

TEST_F(HandSettingTest, TheGamesAskTheirTimesAndTurnTheTargetThere) {
    std::set<std::string> lines;
    for (int q = 0; q < 200; ++q) {
        setUp("SetHourHand");
        const std::string line = questionLine();
        const int h = std::stoi(line.substr(std::string("Set the hour hand to ").size()));
        // Rebuilding the whole line from the number also catches stray text after it.
        EXPECT_EQ(line, "Set the hour hand to " + std::to_string(h) + " o'clock");
        // For 12 the product is 360, while the shown angle is 0, so it is folded first.
        EXPECT_FLOAT_EQ(shownHandAngle(target()), engine::normalizeDegrees(30.0f * h));
        // The dragged hand starts on an hour mark; the fixed minute hand points to 12.
        EXPECT_NEAR(std::remainder(shownHandAngle(dragged()), 30.0f), 0, 1e-3f);
        EXPECT_EQ(dragged().name(), "Hour Hand");
        lines.insert(line);
    }
    EXPECT_EQ(lines.size(), 12u);
}

TEST_F(HandSettingTest, TheMinuteGameAsksItsRows) {
    std::set<std::string> lines;
    for (int q = 0; q < 200; ++q) {
        setUp("SetMinute");
        lines.insert(questionLine());
        EXPECT_EQ(dragged().name(), "minute Hand");
        EXPECT_NEAR(std::remainder(shownHandAngle(dragged()), 30.0f), 0, 1e-3f);
    }
    EXPECT_EQ(lines.size(), 12u);
    EXPECT_TRUE(lines.contains("Set the minute hand to 4:45 o'clock"));

    const auto& minute = dynamic_cast<HandSettingGame&>(game("SetMinute"));
    const struct {
        // The second number counts steps of five minutes: {1, 6} is 1:30 and {6, 10} is 6:50. With
        // no steps the minutes are left out and two spaces stand before "o'clock".
        TimeRow row;
        const char* line;
    } rows[] = {
        {{1, 6}, "Set the minute hand to 1:30 o'clock"},
        {{2, 3}, "Set the minute hand to 2:15 o'clock"},
        {{6, 10}, "Set the minute hand to 6:50 o'clock"},
        {{8, 0}, "Set the minute hand to 8  o'clock"},
    };
    for (const auto& r : rows) EXPECT_EQ(minute.questionLine(r.row), r.line);
    EXPECT_TRUE(tw.find("clock"));
}

TEST_F(HandSettingTest, AReleaseIsRightOnlyStrictlyInsideTheWindowAroundTheTarget) {
    const struct {
        const char* game;
        float off;
        bool right;
    } cases[] = {
        {"SetHourHand", 7.9f, true}, {"SetHourHand", -7.9f, true}, {"SetHourHand", 8, false},
        {"SetHourHand", -8, false},  {"SetHourHand", 0, true},     {"SetMinute", 2, true},
        {"SetMinute", -2, true},     {"SetMinute", 3, false},      {"SetMinute", -3, false},
    };
    for (const auto& c : cases) {
        HandSettingGame& g = setUp(c.game);
        clearSounds();
        // The sum may pass 360 or fall below 0; as a rotation it still means the same place on the
        // dial.
        turnTo(shownHandAngle(target()) + c.off);
        // Judges the hand where it stands, without a pointer, so the offset is exact to the edge
        // of the window.
        g.checkAngle(&dragged());
        EXPECT_EQ(mascotState(), c.right ? "Yes" : "No") << c.game << " " << c.off;
        ASSERT_FALSE(fxClips().empty());
        EXPECT_EQ(fxClips().back(), c.right ? "audio/fx/correct" : "audio/fx/mini-wrong");
        // A wrong release leaves the hand free for another try; a right one locks it.
        EXPECT_EQ(tappable(dragged()), !c.right);
        tw.stepSeconds(3.1);
    }
}

TEST_F(HandSettingTest, TheWindowWrapsAroundTwelve) {
    // Target and dragged hand either side of 12: 0 and 355 are 5 degrees apart.
    const struct {
        float target;
        float hand;
        float window;
        bool right;
    } cases[] = {
        {0, 355, 8, true},
        {355, 0, 8, true},
        {0, 355, 3, false},
        {0, 358, 3, true},
    };
    for (const auto& c : cases) {
        HandSettingGame& g = setUp(c.window == 8 ? "SetHourHand" : "SetMinute");
        // Overrides the drawn answer after the question is built, which works because the target's
        // rotation is read at the moment of judging.
        target().transform().setLocalEulerAngles({0, 0, -c.target});
        turnTo(c.hand);
        g.checkAngle(&dragged());
        EXPECT_EQ(mascotState(), c.right ? "Yes" : "No") << c.target << " " << c.hand;
        tw.stepSeconds(3.1);
    }
}

TEST_F(HandSettingTest, DraggingTurnsTheHandToThePointerAndAWrongReleaseLeavesItThere) {
    parentName = "Game Objects";
    setUp("SetMinute");
    const float goal = shownHandAngle(target());
    engine::GameObject& hand = dragged();

    // A press alone turns the hand to the pointer, here beside the hand's middle, and a release
    // without a drag is judged there.
    const float start = shownHandAngle(hand);
    const float r = start * engine::kDegToRad;
    const engine::Vec3 c = hand.transform().position();
    // 0.6 units along the hand and 0.2 to its clockwise side. For a hand at 90 that is 0.6 to the
    // right of the pivot and 0.2 below it.
    const engine::Vec2 beside{c.x + 0.6f * std::sin(r) + 0.2f * std::cos(r),
                              c.y + 0.6f * std::cos(r) - 0.2f * std::sin(r)};
    tw.pressWorld(beside);
    tw.step();
    // atan2(0.2, 0.6) is about 18.4 degrees, the turn from the hand's old line to the pointer.
    const float turned =
        engine::normalizeDegrees(start + std::atan2(0.2f, 0.6f) * engine::kRadToDeg);
    EXPECT_NEAR(shownHandAngle(hand), turned, 0.01f);
    tw.releaseWorld(beside);
    tw.step();
    EXPECT_NEAR(shownHandAngle(hand), turned, 0.01f);
    // The hand now stands 18.4 degrees past one hour mark and 11.6 short of the next, so with an
    // answer on a mark it can't fall inside the 3 degree window by luck.
    EXPECT_EQ(mascotState(), "No");
    EXPECT_TRUE(tappable(hand));

    tw.drag(drawnCentre(hand), pointAt(goal + 40));
    EXPECT_NEAR(shownHandAngle(hand), engine::normalizeDegrees(goal + 40), 0.01f);
    EXPECT_EQ(mascotState(), "No");
    EXPECT_TRUE(tw.log().contains("setMinute"));

    // One degree off lies inside the window, so the hand need not be exactly on the target.
    tw.drag(drawnCentre(hand), pointAt(goal + 1));
    EXPECT_EQ(mascotState(), "Yes");
    EXPECT_FALSE(tappable(hand));
    // The verdict comes at once, but the question ends only after the wait below.
    EXPECT_TRUE(overs.empty());
    tw.stepSeconds(3.1);
    ASSERT_EQ(overs.size(), 1u);
    EXPECT_FALSE(overs[0].boardActive);
    EXPECT_TRUE(overs[0].parentStood);
    // The next question has been asked without any call from the test.
    EXPECT_EQ(asked(), 2);
    EXPECT_TRUE(gameboard().activeSelf());
}

TEST_F(HandSettingTest, TheScriptedPlayersMovesDragTheHandToTheTargetOrAwayFromIt) {
    for (const char* name : {"SetHourHand", "SetMinute"}) {
        HandSettingGame& g = setUp(name);
        const auto moves = g.childMoves();
        ASSERT_EQ(moves.size(), 2u);
        // The two moves may come in either order, so they are sorted by their flag.
        const auto& wrong = moves[1].right ? moves[0] : moves[1];
        const auto& right = moves[0].right ? moves[0] : moves[1];
        EXPECT_EQ(right.object.get(), &dragged());
        tw.drag(drawnCentre(dragged()), wrong.to);
        EXPECT_EQ(mascotState(), "No") << name;
        // The goal is a fixed point in the world, so it still holds after the wrong drag has
        // turned the hand; only the starting point is read again.
        tw.drag(drawnCentre(dragged()), right.to);
        EXPECT_EQ(mascotState(), "Yes") << name;
        // Answered: nothing left to play.
        EXPECT_TRUE(g.childMoves().empty());
        tw.stepSeconds(3.1);
    }
}

}  // namespace
}  // namespace games::clock_money
