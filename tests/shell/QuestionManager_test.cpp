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

}  // namespace
