// The equation question's layout, pinned object by object: where each tile, sign, badge, box and
// answer button stands, and the font sizes and sorting orders it is drawn with. The buttons go
// clockwise from the upper left by their answer number, so two buttons swapped fail here.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/games/numbers/NumberFixture.h"
#include "tests/games/numbers/equation/EquationView.h"

using namespace numbertest;

namespace {

struct Place {
    const char* role;
    engine::Vec3 at;
    std::optional<float> fontSize;  // empty: the object has no number
    int spriteOrder;
    std::optional<int> textOrder;
};

struct LayoutCase {
    const char* className;
    int operandTextOrder;  // the subtraction draws its operands' numbers at the tiles' order
};

constexpr LayoutCase kCases[] = {
    {"MathAddGame", 3},
    {"MathMinusGame", 2},
    {"MathAddMissingGame", 3},
    {"MathMiniusMissingGame", 3},
};

class EquationLayoutTest : public NumberFixture,
                           public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(EquationLayoutTest, EveryObjectStandsWhereTheGameDrawsIt) {
    const LayoutCase& c = GetParam();
    buildScene(kNoCategory);
    tw.step();
    game(c.className).SetupQuestion();
    const EquationView v = readEquation(tw.world());
    ASSERT_TRUE(v.complete());

    const auto objectFor = [&v](std::string_view role) -> engine::GameObject* {
        if (role == "badge") return v.badge;
        if (role == "first") return v.first;
        if (role == "second") return v.second;
        if (role == "result") return v.result;
        if (role == "sign") return v.sign;
        if (role == "equals") return v.equals;
        return v.buttons.at(static_cast<std::size_t>(role.back() - '1'));
    };
    const Place places[] = {
        {"badge", {7.9f, 3, 0}, 4.5f, 2, 3},
        {"first", {2.01f, 5.2f, 0}, 6, 2, c.operandTextOrder},
        {"second", {5.01f, 5.2f, 0}, 6, 2, c.operandTextOrder},
        {"sign", {3.5f, 5.2f, 0}, std::nullopt, 2, std::nullopt},
        {"equals", {6.5f, 5.2f, 0}, std::nullopt, 2, std::nullopt},
        {"result", {8.01f, 5.2f, 0}, 6, 2, 3},
        {"button1", {3, 3.7f, 0}, 6, 2, 3},
        {"button2", {6, 3.7f, 0}, 6, 2, 3},
        {"button3", {6, 2.2f, 0}, 6, 2, 3},
        {"button4", {3, 2.2f, 0}, 6, 2, 3},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.role);
        engine::GameObject* o = objectFor(p.role);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(near(o->transform().position(), p.at));
        EXPECT_EQ(o->getComponent<engine::SpriteRenderer>()->sortingOrder(), p.spriteOrder);
        engine::TextLabel* label = labelOf(*o);
        if (!p.fontSize) {
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->fontSize(), *p.fontSize);
        EXPECT_EQ(label->sortingOrder(), *p.textOrder);
    }
    // The button with the right answer number holds the hidden number, under the missing box.
    engine::GameObject* right = v.buttons.at(static_cast<std::size_t>(correctAnswer()));
    int underBox = 0;
    for (engine::GameObject* tile : {v.first, v.second, v.result}) {
        if (!near(tile->transform().position(), v.box->transform().position())) continue;
        ++underBox;
        EXPECT_EQ(numberOn(*tile), numberOn(*right));
    }
    EXPECT_EQ(underBox, 1);
    EXPECT_EQ(v.box->getComponent<engine::SpriteRenderer>()->sortingOrder(), 4);
}

INSTANTIATE_TEST_SUITE_P(Games, EquationLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.className); });

}  // namespace
