// The question line.
#include "shell/QuestionManager.h"

#include <gtest/gtest.h>

#include "platform/render/TextLabel.h"
#include "platform/render/UiText.h"
#include "tests/shell/ShellFixture.h"

namespace {

class QuestionLineTest : public shelltest::ShellFixture {};

TEST_F(QuestionLineTest, CreationClearsTheLineAndSetTextShowsTextUnchanged) {
    buildScene();
    engine::TextLabel* line = shell::QuestionManager::questionLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "");
    EXPECT_TRUE(shell::QuestionManager::setQuestionText("Which clock is 3 o'clock"));
    EXPECT_EQ(line->text(), "Which clock is 3 o'clock");
    EXPECT_TRUE(tw.log().contains("Question line QuestionLine"));
}

// The scene's widget may come with text of its own; the line starts empty all the same.
TEST_F(QuestionLineTest, CreationClearsTextTheWidgetCameWith) {
    engine::GameObject& line = tw.create("QuestionText");
    auto& text = line.addComponent<engine::UiText>("Text from the scene", 40.0f);
    line.addComponent<shell::QuestionManager>();
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(shell::QuestionManager::questionLine(), &text);
}

TEST_F(QuestionLineTest, WithoutTheLineTheCallStopsWithALogLine) {
    buildScene();
    tw.world().destroy(*tw.find("QuestionLine"));
    tw.step();
    EXPECT_FALSE(shell::QuestionManager::setQuestionText("Addition"));
    EXPECT_TRUE(tw.log().contains("QuestionManager: no question line"));
}

// A line wider than the scene allows is drawn smaller to fit; the next, shorter question is
// drawn at the widget's own size again.
TEST_F(QuestionLineTest, ALongQuestionIsDrawnSmallerToFitItsWidth) {
    engine::GameObject& line = tw.create("QuestionText");
    auto& text = line.addComponent<engine::UiText>("", 40.0f);
    line.addComponent<shell::QuestionManager>().maxWidth = 300.0f;
    ASSERT_TRUE(shell::QuestionManager::setQuestionText(
        "Is the sentence in past, present or future tense?"));
    EXPECT_LT(text.fontSize(), 40.0f);
    EXPECT_LE(text.width(), 300.0f * 1.02f);
    EXPECT_GT(text.width(), 300.0f * 0.9f) << "no smaller than it must be";
    ASSERT_TRUE(shell::QuestionManager::setQuestionText("Add"));
    EXPECT_EQ(text.fontSize(), 40.0f);
    EXPECT_EQ(text.text(), "Add");
}

}  // namespace
