#pragma once
// What tells the four equation games apart: one row of parameters each. The behaviour itself is
// EquationGame's; the classes MathAddGame, MathMinusGame, MathAddMissingGame and
// MathMiniusMissingGame only pick their row.
#include <array>
#include <optional>
#include <string_view>

#include "platform/core/Math.h"

namespace games {

// The steps of EquationGame::destroyObjects after its log line.
enum class CleanUpStep {
    Remove,        // destroy the question parent object
    Decide,        // ask the next question
    QuestionOver,  // send "QUESTIONOVER" 1.0
};

// Sorting orders a game sets on its objects; an empty value keeps the template's.
struct EquationOrders {
    std::optional<int> badgeSprite;
    std::optional<int> badgeText;
    std::optional<int> operandSprite;
    int operandText;
};

struct EquationVariant {
    std::string_view className;
    bool subtract;  // numOne - numTwo, else numOne + numTwo
    std::string_view questionLine;
    int maxNumAtLevel1;  // operand limit at level 1 (levels 2..5 are shared)
    std::string_view promptKey;
    bool promptSaysNumbers;  // the prompt is given the two operands
    std::string_view tapKey;
    // Missing-number game: hides the first operand, the second or the result (drawn), keeps the
    // operands off the wrong choices, shows the result tile at set-up and makes it before the
    // missing box. Otherwise the result is hidden, on an invisible tile, under the box.
    bool missingNumber;
    EquationOrders orders;
    // The final level menu's one button.
    std::string_view finalButtonText;
    float finalButtonFontSize;
    engine::Vec3 finalButtonPosition;
    std::array<CleanUpStep, 3> cleanUpOrder;
};

const EquationVariant& mathAddVariant();
const EquationVariant& mathMinusVariant();
const EquationVariant& mathAddMissingVariant();
const EquationVariant& mathMiniusMissingVariant();

// The operand limit for a level; levels outside 1 to 5 keep `previous`.
int maxNumForLevel(const EquationVariant& variant, int numlevel, int previous);

}  // namespace games
