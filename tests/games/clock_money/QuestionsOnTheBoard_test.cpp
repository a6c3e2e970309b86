// The money and place-value questions in the game scene as the application builds it: every
// picture, button and label of a question is drawn in front of the game board, each label on
// its button, and the right button takes a tap where it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerVars.h"
#include "shell/NewTouch.h"
#include "tests/testkit/GameSceneFixture.h"

namespace games::clock_money {
namespace {

class MoneyOnTheBoardTest : public testkit::GameSceneFixture {
  protected:
    void SetUp() override {
        useBuiltAssets();
        shell::MainAppManager::getOrCreate().setLevel(testkit::kNoCategory);
        ASSERT_TRUE(tw.loadScene("GameScene"));
        tw.step();
        manager_ = tw.find("GameManager");
        ASSERT_NE(manager_, nullptr);
    }

    // Where the component comes in this frame's drawing order; -1 when it is not drawn.
    static int drawnAt(const std::vector<engine::DrawCommand>& frame,
                       const engine::Component* source) {
        const auto it = std::find_if(frame.begin(), frame.end(),
                                     [source](const auto& c) { return c.source == source; });
        return it == frame.end() ? -1 : static_cast<int>(it - frame.begin());
    }

    engine::GameObject* manager_ = nullptr;
};

TEST_F(MoneyOnTheBoardTest, EveryPartOfAQuestionIsDrawnInFrontOfTheBoard) {
    const struct {
        const char* game;
        const char* parent;
        std::size_t pictures;
    } cases[] = {
        {"CoinCoutingGame", "game group", 4},     {"NoteCoutingGame", "game group", 4},
        {"CoinRecognitionGame", "rect group", 1}, {"NoteRecognitionGame", "rect group", 1},
        {"DigitalValues", "Group Object", 0},
    };
    const engine::Component* board = tw.find("gameboard")->getComponent<engine::SpriteRenderer>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        shell::GameRegistry::find(*manager_, c.game)->SetupQuestion();
        tw.step();
        const std::vector<engine::DrawCommand> frame = engine::SceneRenderer::collect(tw.world());
        const int boardAt = drawnAt(frame, board);
        ASSERT_GE(boardAt, 0) << "the board is drawn";

        engine::GameObject* parent = tw.find(c.parent);
        ASSERT_NE(parent, nullptr);
        std::size_t pictures = 0;
        std::vector<engine::GameObject*> buttons;
        for (std::size_t i = 0; i < parent->transform().childCount(); ++i) {
            engine::GameObject& part = parent->transform().child(i)->gameObject();
            if (part.getComponent<shell::NewTouch>()) {
                buttons.push_back(&part);
                continue;
            }
            // A coin or note picture, or a line of text.
            const engine::Component* drawn = part.getComponent<engine::SpriteRenderer>();
            if (!drawn) drawn = part.getComponent<engine::TextLabel>();
            ASSERT_NE(drawn, nullptr) << part.name();
            EXPECT_GT(drawnAt(frame, drawn), boardAt) << part.name();
            if (part.getComponent<engine::SpriteRenderer>()) ++pictures;
        }
        EXPECT_EQ(pictures, c.pictures);
        ASSERT_EQ(buttons.size(), 3u);
        for (engine::GameObject* button : buttons) {
            const int faceAt =
                drawnAt(frame, button->getComponentInChildren<engine::SpriteRenderer>());
            const int labelAt = drawnAt(frame, button->getComponentInChildren<engine::TextLabel>());
            EXPECT_GT(faceAt, boardAt);
            EXPECT_GT(labelAt, faceAt) << "the label is drawn on its button";
        }

        // A tap on the middle of the right button's drawn face answers the question.
        const int right = manager_->getComponent<shell::AnswerVars>()->correctAnswer;
        const auto it = std::find_if(buttons.begin(), buttons.end(), [right](auto* b) {
            return b->template getComponent<shell::NewTouch>()->answerNumber == right;
        });
        ASSERT_NE(it, buttons.end());
        const engine::Vec3 centre =
            (*it)->getComponentInChildren<engine::SpriteRenderer>()->bounds().center();
        tw.tapWorld(centre.xy());
        EXPECT_EQ(tw.find("CharacterAvatarUI")->getComponent<engine::Animator>()->currentState(),
                  "Yes");
        tw.stepSeconds(3.1);
        if (engine::GameObject* next = tw.find(c.parent)) tw.world().destroy(*next);
        tw.step();
    }
}

}  // namespace
}  // namespace games::clock_money
