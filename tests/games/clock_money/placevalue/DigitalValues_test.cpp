/*
 * Plays the game that shows a three-digit number and asks what one of its digits is worth. The
 * first test reads the number and the asked digit from the scene, works out the value and compares
 * it with the button row. The second answers a question and follows its closing, where the next
 * question is already asked when the question-over message goes out.
 */
#include "games/clock_money/placevalue/DigitalValues.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/MainAppManager.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

class DigitalValuesTest : public ClockMoneyTest {
  protected:
    // The number shown and the digit asked, from the texts under "Group Object".
    std::string shownNumber() {
        // The texts are found by child order: the asked line is child 0 and the number child 1.
        const engine::Transform& group = tw.find("Group Object")->transform();
        return group.child(1)->gameObject().getComponent<engine::TextLabel>()->text();
    }
    std::string askedLine() {
        const engine::Transform& group = tw.find("Group Object")->transform();
        return group.child(0)->gameObject().getComponent<engine::TextLabel>()->text();
    }
};

TEST_F(DigitalValuesTest, NumbersHaveThreeDifferentDigitsOneToEightAndTheRightButtonHoldsThePlace) {
    std::set<std::string> numbers;
    std::set<int> rightButtons;
    for (int q = 0; q < 600; ++q) {
        ask("DigitalValues");
        const std::string number = shownNumber();
        ASSERT_EQ(number.size(), 3u);
        EXPECT_EQ(std::set<char>(number.begin(), number.end()).size(), 3u) << number;
        EXPECT_EQ(number.find_first_of("09"), std::string::npos) << number;
        numbers.insert(number);

        const std::string line = askedLine();
        // The digit stands right behind the fixed opening words; the next line rebuilds the whole
        // sentence around it, so other wording fails.
        const char digit = line.at(std::string("What is the value of the ").size());
        EXPECT_EQ(line, std::string("What is the value of the ") + digit + " digit?");
        // The three digits differ, so the first match is the only one. In 472 the digit 7 is found
        // at place 1 and is worth 70.
        const std::size_t place = number.find(digit);
        ASSERT_NE(place, std::string::npos);
        const int d = digit - '0';
        const int value = d * (place == 0 ? 100 : place == 1 ? 10 : 1);

        const auto buttons = answers();
        ASSERT_EQ(buttons.size(), 3u);
        const int right = correctAnswer();
        EXPECT_EQ(label(*buttons.at(static_cast<std::size_t>(right))), std::to_string(value));
        // Ones: d, 100d, 10d; otherwise d, 10d, 100d.
        const std::string middle = std::to_string(place == 2 ? 100 * d : 10 * d);
        EXPECT_EQ(label(*buttons[0]), std::to_string(d));
        EXPECT_EQ(label(*buttons[1]), middle);
        // The right button runs against the place: hundreds on button 2, tens on 1, ones on 0.
        EXPECT_EQ(right, 2 - static_cast<int>(place));
        EXPECT_EQ(promptSlots().at(1), std::string("audio/numbers/") + digit);
        rightButtons.insert(right);
    }
    EXPECT_EQ(rightButtons.size(), 3u);
    // Most of the 336 numbers come up over 600 questions.
    EXPECT_GT(numbers.size(), 250u);
    EXPECT_EQ(questionLine(), "Choose the correct answer");
}

TEST_F(DigitalValuesTest, TheQuestionEndsByAskingTheNextOneBeforeSendingQuestionOver) {
    parentName = "Group Object";
    ask("DigitalValues");
    for (engine::GameObject* b : answers()) {
        if (answerNumber(*b) != correctAnswer()) {
            tw.tap(*b);
            EXPECT_EQ(mascotState(), "No");
        }
    }
    ASSERT_EQ(answers().size(), 3u);
    // Place value is the next question's category.
    shell::MainAppManager::Instance()->setLevel(6);
    tw.tap(*rightAnswer());
    EXPECT_EQ(mascotState(), "Yes");
    for (engine::GameObject* b : answers()) EXPECT_FALSE(tappable(*b));
    EXPECT_EQ(fxClips().back(), "audio/fx/correct");
    tw.stepSeconds(3.1);
    ASSERT_EQ(overs.size(), 1u);
    // The count is already 2 inside the message, since the next question was asked before it was
    // sent.
    EXPECT_EQ(overs[0].asked, 2);
    EXPECT_TRUE(overs[0].parentStood);
    EXPECT_TRUE(overs[0].boardActive);
    // The new question stands alone.
    tw.step();
    EXPECT_EQ(answers().size(), 3u);
    for (engine::GameObject* b : answers()) EXPECT_TRUE(tappable(*b));
}

}  // namespace
}  // namespace games::clock_money
