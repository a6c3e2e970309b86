/*
 * Builds a multiplication question, reacts to its answers and clears it away. SetupQuestion draws
 * the factors, then the choices, then the place of the right one, and only then lays out the row,
 * the buttons and the shapes from those numbers. ranPlace_ links the parts: it indexes choice_ and
 * btn_ from 0, while taps and AnswerVars count from 1. A right answer reveals the product and
 * leads to the next question after a wait; a wrong one leaves the question standing.
 */
#include "games/numbers/multiply/MultiplyGame.h"

#include <string>

#include "games/numbers/multiply/MultiplyLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerSteps.h"
#include "shell/AnswerVars.h"
#include "shell/NewTouch.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

namespace layout = multiply_layout;

constexpr engine::Color kShown{1, 1, 1, 1};
// Alpha 0 keeps the product in the scene but unseen, so revealing it is only a change of colour.
constexpr engine::Color kHidden{1, 1, 1, 0};

constexpr float kRowY = 5.3f;
constexpr engine::Vec3 kFirstFactorAt{2.6f, kRowY, 0};
constexpr engine::Vec3 kTimesAt{4.0f, kRowY, 0};
constexpr engine::Vec3 kSecondFactorAt{5.4f, kRowY, 0};
constexpr engine::Vec3 kEqualsAt{6.7f, kRowY, 0};
constexpr engine::Vec3 kProductAt{8.0f, kRowY, 0};
// The four answer buttons, left to right, and the font size of the number on each.
constexpr std::array<engine::Vec3, 4> kButtonsAt{{
    {2.23f, 2.3f, 0},
    {4.23f, 2.3f, 0},
    {6.23f, 2.3f, 0},
    {8.23f, 2.3f, 0},
}};
constexpr std::array<float, 4> kButtonFontSize{6, 6, 6, 6};

constexpr float kNumberFontSize = 6.0f;
constexpr int kSpriteOrder = 2;
// The factors' numbers share their tiles' order; the product's and the buttons' numbers lie one
// above theirs.
constexpr int kFactorTextOrder = 2;
constexpr int kTextOrder = 3;

// Positions in spriteList, which must match the order in which setUpMultiplyContent adds the
// pictures.
constexpr std::size_t kTimesSign = 0;
constexpr std::size_t kEqualsSign = 1;
constexpr std::size_t kDot = 2;
constexpr int kShapeKinds = 4;
constexpr int kLargestProduct = 25;

constexpr float kClosingWait = 3.0f;
constexpr float kAdPoints = 1.0f;
// Far more redraws than the choices ever need.
constexpr int kMaxRedraws = 100'000;

using shell::labelOf;

}  // namespace

void MultiplyGame::SetupQuestion() {
    if (!gatherServices()) return;
    engine::World& w = engine::world();
    engine::Random::reseedFromTicks();

    // Both groups are made and remembered before any step that can fail, so removeGroups() can
    // also clear a question that was only partly laid out.
    engine::GameObject& buttons = w.createObject("button group");
    engine::GameObject& objects = w.createObject("Obj group");
    btnGroup_ = engine::refTo(&buttons);
    objGroup_ = engine::refTo(&objects);

    lowNum_ = 1;
    highNum_ = layout::kMaxFactor;
    choice_ = {};
    // A question fills only as many entries as its factors need, so references from a larger
    // earlier question would otherwise remain.
    disObj_ = {};
    dotObj_ = {};

    if (!shell::QuestionManager::setQuestionText("Multiplication")) {
        logLine("no question line");
        return;
    }

    // Every product of 1..5 and 1..5 is at most 25, so this draws once.
    do {
        // The upper end of range() is excluded, hence the + 1 to let a factor reach 5.
        firstNum_ = engine::Random::range(lowNum_, highNum_ + 1);
        secondNum_ = engine::Random::range(lowNum_, highNum_ + 1);
    } while (firstNum_ * secondNum_ > kLargestProduct);
    AnswerNum_ = firstNum_ * secondNum_;

    // drawChoices() needs AnswerNum_ and fills all four places with other numbers; overwriting one
    // of them afterwards leaves exactly one right button. For 3 x 4, choices 18, 5, 28, 9 with
    // ranPlace_ 2 become 18, 5, 12, 9, and correctAnswer is 3.
    drawChoices();
    ranPlace_ = engine::Random::range(0, 4);
    choice_.at(static_cast<std::size_t>(ranPlace_)) = AnswerNum_;

    answerVars()->correctAnswer = ranPlace_ + 1;

    shell::QuestionAnswerAudio::queQuestion("multiply", std::to_string(firstNum_),
                                            std::to_string(secondNum_));
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    // Stops at the first part that cannot be made; what was already placed stays under its group
    // until the groups are removed.
    if (!layOutRow(objects) || !layOutButtons(buttons)) return;
    layOutGroups(objects);
}

// Fills choice_ with four different numbers, none equal to AnswerNum_, by drawing all four again
// until they pass. After kMaxRedraws failures it falls back to a fixed rule, so it cannot loop
// forever.
void MultiplyGame::drawChoices() {
    const auto admissible = [this] {
        for (std::size_t i = 0; i < choice_.size(); ++i) {
            if (choice_[i] == AnswerNum_) return false;
            // Comparing only with earlier entries checks each pair once.
            for (std::size_t j = 0; j < i; ++j) {
                if (choice_[i] == choice_[j]) return false;
            }
        }
        return true;
    };
    for (int redraw = 0; redraw < kMaxRedraws; ++redraw) {
        for (int& c : choice_) {
            // A factor of 1 to 4 times one of 5 to 9 gives choices between 5 and 36. A draw of 18,
            // 10, 28, 10 is rejected for its repeated 10.
            const int small = engine::Random::range(1, 5);
            c = small * engine::Random::range(5, 10);
        }
        if (admissible()) return;
    }
    engine::Log::write("MultiplyGame: choices drawn by rule");
    std::size_t filled = 0;
    // Counts up from 5 and skips the answer, so the numbers differ by construction: an answer of 6
    // gives 5, 7, 8, 9.
    for (int value = 5; filled < choice_.size(); ++value) {
        if (value != AnswerNum_) choice_[filled++] = value;
    }
}

engine::GameObject* MultiplyGame::makeNumber(engine::Vec3 position, int number, float fontSize,
                                             int textOrder, engine::GameObject& parent,
                                             int answerNumber) {
    engine::GameObject* tile = engine::world().instantiate(btnPrefabs, position);
    if (!tile) return nullptr;
    auto* sprite = tile->getComponent<engine::SpriteRenderer>();
    engine::TextLabel* label = labelOf(*tile);
    if (!sprite || !label) {
        engine::Log::write("MultiplyGame: template " + btnPrefabs + " lacks its sprite or text");
        return nullptr;
    }
    sprite->setSortingOrder(kSpriteOrder);
    // Numbers in the row pass 0 and get no NewTouch, so only the four buttons report an answer.
    if (answerNumber > 0) {
        auto& touch = tile->addComponent<shell::NewTouch>();
        touch.currentGame = "multiply";
        touch.answerNumber = answerNumber;
    }
    label->setText(std::to_string(number));
    label->setFontSize(fontSize);
    label->setSortingOrder(textOrder);
    // The tile was placed before it got its parent; as the groups sit at the world origin, its
    // coordinates mean the same in both.
    tile->transform().setParent(&parent.transform());
    return tile;
}

// Makes a plain sprite object without a parent; callers attach it to their group. An index past
// the end of the list is logged and gives null instead of reaching at().
engine::GameObject* MultiplyGame::makePicture(const char* name, const engine::SpriteList& list,
                                              std::size_t index, engine::Vec3 position) {
    if (index >= list.size()) {
        engine::Log::write(std::string("MultiplyGame: no picture ") + std::to_string(index) +
                           " for " + name);
        return nullptr;
    }
    engine::GameObject& object = engine::world().createObject(name);
    object.transform().setPosition(position);
    object.addComponent<engine::SpriteRenderer>(list.at(index)).setSortingOrder(kSpriteOrder);
    return &object;
}

// Builds the row from left to right. Each reference is stored before its null check, so after a
// failure it is empty rather than pointing at the previous question's object.
bool MultiplyGame::layOutRow(engine::GameObject& group) {
    engine::GameObject* left =
        makeNumber(kFirstFactorAt, firstNum_, kNumberFontSize, kFactorTextOrder, group, 0);
    leftObj_ = engine::refTo(left);
    if (!left) return false;

    engine::GameObject* times = makePicture("mutiplySymbol", spriteList, kTimesSign, kTimesAt);
    operatorObj_ = engine::refTo(times);
    if (!times) return false;
    times->transform().setParent(&group.transform());

    engine::GameObject* right =
        makeNumber(kSecondFactorAt, secondNum_, kNumberFontSize, kFactorTextOrder, group, 0);
    rightObj_ = engine::refTo(right);
    if (!right) return false;

    engine::GameObject* equals = makePicture("mutiplySymbol", spriteList, kEqualsSign, kEqualsAt);
    equalObj_ = engine::refTo(equals);
    if (!equals) return false;
    equals->transform().setParent(&group.transform());

    engine::GameObject* product =
        makeNumber(kProductAt, AnswerNum_, kNumberFontSize, kTextOrder, group, 0);
    AnswerObj_ = engine::refTo(product);
    if (!product) return false;
    // No null check is needed: makeNumber() returns a tile only when it has both a sprite and a
    // label.
    product->getComponent<engine::SpriteRenderer>()->setColor(kHidden);
    labelOf(*product)->setColor(kHidden);
    return true;
}

bool MultiplyGame::layOutButtons(engine::GameObject& group) {
    for (std::size_t i = 0; i < btn_.size(); ++i) {
        // The button's number is its index plus one, the same count as correctAnswer in
        // SetupQuestion().
        engine::GameObject* button = makeNumber(kButtonsAt[i], choice_[i], kButtonFontSize[i],
                                                kTextOrder, group, static_cast<int>(i) + 1);
        btn_[i] = engine::refTo(button);
        if (!button) return false;
    }
    return true;
}

bool MultiplyGame::layOutGroups(engine::GameObject& group) {
    // Drawn once per question, so all the shapes in it look alike. For 3 x 4 the loops below make
    // three shapes with four dots each, twelve dots in all.
    const auto shape = static_cast<std::size_t>(engine::Random::range(0, kShapeKinds));
    for (int i = 0; i < firstNum_; ++i) {
        const engine::Vec3 at{layout::shapeX(firstNum_, i), layout::kShapeY, 0};
        engine::GameObject* display = makePicture("displayObject", shapeList, shape, at);
        disObj_.at(static_cast<std::size_t>(i)) = engine::refTo(display);
        if (!display) return false;
        for (int k = 0; k < secondNum_; ++k) {
            const engine::Vec2 offset = layout::dotOffset(secondNum_, k);
            const engine::Vec3 dotAt{at.x + offset.x, at.y + offset.y, layout::kDotZ};
            engine::GameObject* dot =
                makePicture(("dot " + std::to_string(k)).c_str(), spriteList, kDot, dotAt);
            // Each shape overwrites these entries, so in the end they refer to the last shape's
            // dots only. The earlier dots are still removed with the question because they hang
            // under the group.
            dotObj_.at(static_cast<std::size_t>(k)) = engine::refTo(dot);
            if (!dot) return false;
            dot->transform().setParent(&group.transform());
        }
        display->transform().setParent(&group.transform());
    }
    return true;
}

void MultiplyGame::spinCorrect() {
    shell::rewardRightAnswer(*this, btn_, static_cast<std::size_t>(ranPlace_));
    shell::QuestionAnswerAudio::playPositiveAudio();
    mascotYes();
    if (engine::GameObject* product = AnswerObj_.get()) {
        if (auto* sprite = product->getComponent<engine::SpriteRenderer>())
            sprite->setColor(kShown);
        if (auto* label = labelOf(*product)) label->setColor(kShown);
    }
    // The groups have to go before the next question is asked: SetupQuestion() overwrites
    // btnGroup_ and objGroup_, and the old objects could then no longer be found through them.
    closeAfter(kClosingWait, [this] {
        sendQuestionOver(kAdPoints);
        removeGroups();
        askNextQuestion();
    });
    finishQuestion();
}

// Removes nothing and asks nothing, so the same buttons remain for another try.
void MultiplyGame::wrongAnswer() {
    mascotNo();
}

// Moves on at once, without the wait and the "QUESTIONOVER" of a right answer.
void MultiplyGame::destroyObjects() {
    engine::Log::write("Destroy fired");
    removeGroups();
    askNextQuestion();
}

// Unlike destroyObjects(), this does not ask for another question.
void MultiplyGame::clearQuestion() {
    removeGroups();
}

// Only the two parents are destroyed by name, so anything a question adds must be attached to one
// of them or it stays on screen. An empty reference is skipped.
void MultiplyGame::removeGroups() {
    if (engine::GameObject* objects = objGroup_.get()) engine::world().destroy(*objects);
    if (engine::GameObject* buttons = btnGroup_.get()) engine::world().destroy(*buttons);
}

}  // namespace games
