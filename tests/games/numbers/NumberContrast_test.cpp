// Every number a child must read stands out from what is drawn behind it: measured on the drawn
// frame, the contrast between a number's strokes and its background is at least 4.5:1 (the
// revealed number of a sum, the other tiles, the level badge, the answer buttons, a bubble's
// number).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/numbers/bubbles/BubbleContent.h"
#include "games/numbers/bubbles/BubbleFamily.h"
#include "games/numbers/bubbles/BubbleGame.h"
#include "games/numbers/equation/EquationFamily.h"
#include "games/numbers/multiply/MultiplyFamily.h"
#include "platform/headless/Screenshot.h"
#include "platform/web/ImageDecoder.h"
#include "shell/NewTouch.h"
#include "tests/games/numbers/NumberFixture.h"
#include "tests/games/numbers/equation/EquationView.h"
#include "tests/testkit/GameSceneFixture.h"

namespace {

constexpr double kLeastContrast = 4.5;

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

class NumberContrastTest : public testkit::GameSceneFixture {
  protected:
    // The game scene as the application builds it, with no question asked.
    void SetUp() override {
        useBuiltAssets();
        shell::MainAppManager::getOrCreate().setLevel(testkit::kNoCategory);
        ASSERT_TRUE(tw.loadScene("GameScene"));
        tw.step();
        manager_ = tw.find("GameManager");
        ASSERT_NE(manager_, nullptr);
    }

    shell::QuestionGame& sceneGame(std::string_view name) {
        return *shell::GameRegistry::find(*manager_, name);
    }
    int answer() { return manager_->getComponent<shell::AnswerVars>()->correctAnswer; }

    void shoot() {
        const std::string file = tw.dataDir() + "frame.png";
        std::string error;
        ASSERT_TRUE(engine::Screenshot::write(tw.world(), file, error)) << error;
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        auto decoded = engine::ImageDecoder::decode(bytes);
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        frame_ = std::move(*decoded.image);
    }

    // The contrast within the drawn box of the object's number: its background is the most
    // common brightness there, its strokes the brightness farthest from it.
    double contrastOf(engine::GameObject& object) {
        const engine::TextLabel* label = object.getComponentInChildren<engine::TextLabel>();
        EXPECT_NE(label, nullptr);
        if (!label) return 0;
        const engine::Bounds box = label->bounds();
        const engine::Vec3 a = engine::Camera::mainView().worldToScreenPoint(box.min);
        const engine::Vec3 b = engine::Camera::mainView().worldToScreenPoint(box.max);
        const int x0 = std::clamp(static_cast<int>(std::min(a.x, b.x)), 0, frame_.width - 1);
        const int x1 = std::clamp(static_cast<int>(std::max(a.x, b.x)), 0, frame_.width - 1);
        const int y0 = std::clamp(static_cast<int>(std::min(a.y, b.y)), 0, frame_.height - 1);
        const int y1 = std::clamp(static_cast<int>(std::max(a.y, b.y)), 0, frame_.height - 1);
        std::vector<double> lum;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const std::uint8_t* p =
                    &frame_.rgba[static_cast<std::size_t>(y * frame_.width + x) * 4];
                lum.push_back(0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) +
                              0.0722 * linear(p[2]));
            }
        }
        EXPECT_GT(lum.size(), 20u);
        if (lum.empty()) return 0;
        // The most common brightness, in steps of 1/64.
        std::vector<int> counts(65, 0);
        for (double l : lum) ++counts[static_cast<std::size_t>(std::lround(l * 64))];
        const double background =
            static_cast<double>(std::max_element(counts.begin(), counts.end()) - counts.begin()) /
            64;
        double stroke = background;
        for (double l : lum) {
            if (std::fabs(l - background) > std::fabs(stroke - background)) stroke = l;
        }
        return (std::max(stroke, background) + 0.05) / (std::min(stroke, background) + 0.05);
    }

    engine::RgbaImage frame_;
    engine::GameObject* manager_ = nullptr;
};

TEST_F(NumberContrastTest, TheNumbersOfASumAndTheRevealedOneReadClearly) {
    for (const char* name : {"MathAddGame", "MathAddMissingGame"}) {
        SCOPED_TRACE(name);
        sceneGame(name).SetupQuestion();
        tw.step();
        const numbertest::EquationView v = numbertest::readEquation(tw.world());
        ASSERT_TRUE(v.complete());
        const int right = answer();
        tw.tap(*v.buttons.at(static_cast<std::size_t>(right)));
        tw.stepSeconds(0.5);
        shoot();
        for (engine::GameObject* tile : {v.first, v.second, v.result, v.badge}) {
            EXPECT_GE(contrastOf(*tile), kLeastContrast) << tile->transform().position().x;
        }
        for (int i = 0; i < 4; ++i) {
            if (i == right) continue;  // it swings
            EXPECT_GE(contrastOf(*v.buttons.at(static_cast<std::size_t>(i))), kLeastContrast) << i;
        }
        tw.world().destroy(*v.root);
        tw.stepSeconds(4);
        if (engine::GameObject* next = tw.find("Game Objects")) tw.world().destroy(*next);
        tw.step();
    }
}

TEST_F(NumberContrastTest, TheRevealedProductReadsClearly) {
    sceneGame("MultiplyGame").SetupQuestion();
    tw.step();
    engine::GameObject* product = nullptr;
    engine::GameObject* rightButton = nullptr;
    for (shell::NewTouch* touch : tw.world().findObjectsOfType<shell::NewTouch>()) {
        if (touch->answerNumber == answer()) rightButton = &touch->gameObject();
    }
    engine::GameObject* row = tw.find("Obj group");
    ASSERT_TRUE(row && rightButton);
    for (std::size_t c = 0; c < row->transform().childCount(); ++c) {
        engine::GameObject& o = row->transform().child(c)->gameObject();
        if (numbertest::labelOf(o) && o.transform().position().x > 7.5f) product = &o;
    }
    ASSERT_NE(product, nullptr);
    tw.tap(*rightButton);
    tw.stepSeconds(0.5);
    shoot();
    EXPECT_GE(contrastOf(*product), kLeastContrast);
}

TEST_F(NumberContrastTest, ABubblesNumberReadsClearly) {
    auto& bubbles = static_cast<games::BubbleGame&>(sceneGame("EvenNumberGame"));
    bubbles.SetupQuestion();
    ASSERT_TRUE(stepUntil(
        [&] {
            // Grown, and clear of the effect bubbles that fly beside it.
            engine::GameObject* b = bubbles.bobble(0);
            if (!b || b->transform().localScale().x < 0.99f) return false;
            for (int i = 0; i < bubbles.numBobblesFx(); ++i) {
                engine::GameObject* fx = bubbles.bobbleFx(i);
                if (fx && engine::Vec3::distance(fx->transform().position(),
                                                 b->transform().position()) < 1.0f) {
                    return false;
                }
            }
            return true;
        },
        40));
    shoot();
    EXPECT_GE(contrastOf(*bubbles.bobble(0)), kLeastContrast);
    // The popped count and the lives.
    int counters = 0;
    engine::GameObject* group = bubbles.bobbleGroup();
    for (std::size_t i = 0; group && i < group->transform().childCount(); ++i) {
        engine::GameObject& child = group->transform().child(i)->gameObject();
        if (child.name() != std::string(games::kBubbleLabelTemplate) + "(Clone)") continue;
        ++counters;
        EXPECT_GE(contrastOf(child), kLeastContrast) << numbertest::labelOf(child)->text();
    }
    EXPECT_EQ(counters, 2);
}

}  // namespace
