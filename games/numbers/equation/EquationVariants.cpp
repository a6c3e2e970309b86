/*
 * Holds one constant row of settings for each of the four equation games and the operand limits
 * they share. The accessors return references to these constants, so a caller can keep the
 * reference for the whole run and nothing is copied. An operand limit comes from two places:
 * maxNumForLevel takes level 1 from the row passed in and the higher levels from the common table.
 */
#include "games/numbers/equation/EquationVariant.h"

namespace games {
namespace {

using enum CleanUpStep;

// Sprites at 2 and texts at 3, so a number is drawn over its own tile.
constexpr EquationOrders kLayoutOrders{2, 3, 2, 3};
// The subtraction game leaves the badge and the operand tiles' sprites to the template, and
// draws the operand numbers at the tiles' own order.
constexpr EquationOrders kSubtractionOrders{std::nullopt, std::nullopt, std::nullopt, 2};

constexpr engine::Vec3 kUnderTitle{5.01f, 3.2f, 0};
constexpr engine::Vec3 kRightOfTitle{6.5f, 3.2f, 0};

// The next question is asked here before "QUESTIONOVER" goes out; the other three rows send it
// first.
const EquationVariant kMathAdd{
    .className = "MathAddGame",
    .subtract = false,
    .questionLine = "Addition",
    .maxNumAtLevel1 = 10,
    .promptKey = "mathAddGame",
    .promptSaysNumbers = true,
    .tapKey = "mathAddGame",
    .missingNumber = false,
    .orders = kLayoutOrders,
    .finalButtonText = "Play all again",
    .finalButtonFontSize = 2.3f,
    .finalButtonPosition = kUnderTitle,
    .cleanUpOrder = {Remove, Decide, QuestionOver},
};

const EquationVariant kMathMinus{
    .className = "MathMinusGame",
    .subtract = true,
    .questionLine = "Subtraction",
    .maxNumAtLevel1 = 10,
    .promptKey = "mathMinusGame",
    .promptSaysNumbers = true,
    .tapKey = "mathMinusGame",
    .missingNumber = false,
    .orders = kSubtractionOrders,
    .finalButtonText = "Play all again",
    .finalButtonFontSize = 2.3f,
    .finalButtonPosition = kUnderTitle,
    .cleanUpOrder = {Remove, QuestionOver, Decide},
};

// The prompt key and the tap key are two different strings here. mathLevel::gameFor compares the
// tap key, so a menu button carrying the prompt key would find no game.
const EquationVariant kMathAddMissing{
    .className = "MathAddMissingGame",
    .subtract = false,
    .questionLine = "What is the missing number?",
    .maxNumAtLevel1 = 5,
    .promptKey = "mathAddMissingGame",
    .promptSaysNumbers = false,
    .tapKey = "mathMissingAddGame",
    .missingNumber = true,
    .orders = kLayoutOrders,
    .finalButtonText = "Play all math games",
    .finalButtonFontSize = 2.5f,
    .finalButtonPosition = kRightOfTitle,
    .cleanUpOrder = {QuestionOver, Remove, Decide},
};

// Its prompt is the missing-addition game's: the spoken question is the same.
const EquationVariant kMathMiniusMissing{
    .className = "MathMiniusMissingGame",
    .subtract = true,
    .questionLine = "What is the missing number?",
    .maxNumAtLevel1 = 10,
    .promptKey = "mathAddMissingGame",
    .promptSaysNumbers = false,
    .tapKey = "mathMissingMinusGame",
    .missingNumber = true,
    .orders = kLayoutOrders,
    .finalButtonText = "Play all math games",
    .finalButtonFontSize = 2.5f,
    .finalButtonPosition = kUnderTitle,
    .cleanUpOrder = {QuestionOver, Remove, Decide},
};

// Indexed by level minus one. The 0 is never returned, because level 1 is answered before the
// table is read.
constexpr std::array<int, 5> kMaxNumByLevel{0, 15, 25, 45, 95};  // [0]: the variant's own

}  // namespace

const EquationVariant& mathAddVariant() {
    return kMathAdd;
}
const EquationVariant& mathMinusVariant() {
    return kMathMinus;
}
const EquationVariant& mathAddMissingVariant() {
    return kMathAddMissing;
}
const EquationVariant& mathMiniusMissingVariant() {
    return kMathMiniusMissing;
}

// With the missing-addition row, level 1 gives 5 and level 3 gives 25; level 6 hands back the
// caller's previous limit.
int maxNumForLevel(const EquationVariant& variant, int numlevel, int previous) {
    // This test also protects the index below: level 0 would turn into a huge unsigned value and
    // make at() throw.
    if (numlevel < 1 || numlevel > static_cast<int>(kMaxNumByLevel.size())) return previous;
    if (numlevel == 1) return variant.maxNumAtLevel1;
    return kMaxNumByLevel.at(static_cast<std::size_t>(numlevel - 1));
}

}  // namespace games
