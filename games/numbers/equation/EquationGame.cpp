/*
 * Runs an equation question from drawing its numbers to asking for the next one. SetupQuestion
 * draws operands and choices, then lays out badge, row and buttons under one parent, so that a
 * single destroy removes them. A right answer reveals the hidden number and raises the count on
 * the shared mathLevel; then either a timed close or a level menu follows. The menu's press comes
 * back through addLevel or playAgain, and closingMenu leads on to destroyObjects. Level, count and
 * owed menu live on the holder, not here, so they outlast a question and are common to the games.
 */
#include "games/numbers/equation/EquationGame.h"

#include <string>

#include "games/numbers/equation/mathLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "shell/AnswerSteps.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/NewTouch.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

constexpr engine::Color kShown{1, 1, 1, 1};
// Alpha 0 makes an object invisible while it stays in place, so hideNumber can still read the
// tile's position and spinCorrect can show it again.
constexpr engine::Color kHidden{1, 1, 1, 0};

constexpr engine::Vec3 kBadgeAt{7.9f, 3.0f, 0};
constexpr engine::Vec3 kFirstOperandAt{2.01f, 5.2f, 0};
constexpr engine::Vec3 kSignAt{3.5f, 5.2f, 0};
constexpr engine::Vec3 kSecondOperandAt{5.01f, 5.2f, 0};
constexpr engine::Vec3 kEqualsAt{6.5f, 5.2f, 0};
constexpr engine::Vec3 kResultAt{8.01f, 5.2f, 0};
// Clockwise from the upper left.
constexpr std::array<engine::Vec3, 4> kButtonsAt{{
    {3.0f, 3.7f, 0},
    {6.0f, 3.7f, 0},
    {6.0f, 2.2f, 0},
    {3.0f, 2.2f, 0},
}};
constexpr float kNumberFontSize = 6.0f;
constexpr int kTileSpriteOrder = 2;
constexpr int kTileTextOrder = 3;

constexpr engine::Vec3 kTitleAt{5.01f, 4.7f, 0};
constexpr engine::Vec3 kNextLevelAt{3.5f, 3.2f, 0};
constexpr engine::Vec3 kPlayAgainAt{6.5f, 3.2f, 0};
constexpr float kTitleFontSize = 10.0f;
constexpr float kMenuButtonFontSize = 2.5f;

constexpr int kAnswersPerLevel = 5;
constexpr float kClosingWait = 3.0f;
constexpr float kAdPoints = 1.0f;

// The choices are redrawn until they fit; far more redraws than any real case needs bound it.
constexpr int kMaxRedraws = 1'000'000;

using shell::labelOf;

// Colours picture and number together; a part the tile lacks is passed over.
void tint(engine::GameObject& tile, engine::Color color) {
    if (auto* sprite = tile.getComponent<engine::SpriteRenderer>()) sprite->setColor(color);
    if (auto* label = labelOf(tile)) label->setColor(color);
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------------------

void EquationGame::SetupQuestion() {
    if (!gatherServices()) return;
    mathLevel* level = sharedOnManager<mathLevel>("mathLevel");
    if (!level) return;
    numLevel_ = engine::refTo(level);

    engine::Random::reseedFromTicks();
    engine::World& w = engine::world();
    if (!shell::QuestionManager::setQuestionText(variant_.questionLine)) {
        logLine("no question line");
        return;
    }
    if (level->menuOwed != mathLevel::Menu::None) {
        // The level menu won by the last fifth right answer went before it was answered (its
        // question was dropped): it comes now, in place of a question.
        logLine("the level menu won before comes first");
        // No question is built on this path. With the reference emptied, the removeQuestion that
        // follows the menu's press finds nothing to destroy.
        allObject_ = {};
        showLevelMenu(level->menuOwed);
        return;
    }
    maxNum_ = maxNumForLevel(variant_, level->numlevel, maxNum_);

    if (variant_.subtract) {
        // The upper bound of range is excluded. The smaller number is drawn first and bounds the
        // other from below, so the result is never negative: with maxNum_ 5 and numTwo_ 3, numOne_
        // is 3 or 4 and the answer 0 or 1.
        numTwo_ = engine::Random::range(1, maxNum_);
        numOne_ = engine::Random::range(numTwo_, maxNum_);
        Answer_ = numOne_ - numTwo_;
    } else {
        // With maxNum_ 5 each operand is 1 to 4, so the sum lies between 2 and 8.
        numOne_ = engine::Random::range(1, maxNum_);
        numTwo_ = engine::Random::range(1, maxNum_);
        Answer_ = numOne_ + numTwo_;
    }

    // The prompt has to be queued before playQuestion starts; some variants pass the two operands
    // along to be spoken.
    if (variant_.promptSaysNumbers) {
        shell::QuestionAnswerAudio::queQuestion(variant_.promptKey, std::to_string(numOne_),
                                                std::to_string(numTwo_));
    } else {
        shell::QuestionAnswerAudio::queQuestion(variant_.promptKey);
    }
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    // Must exist before anything is laid out: adopt attaches to this parent and does nothing
    // without one.
    allObject_ = engine::refTo(&w.createObject("Game Objects"));

    // All four choices are drawn as wrong ones first, then one place is overwritten with the right
    // number. In a missing-number game the right number is not known yet, so hideNumber does the
    // overwriting during layOutRow.
    drawChoices();
    ranPlace_ = engine::Random::range(0, 4);
    if (!variant_.missingNumber) ranAnswer_.at(static_cast<std::size_t>(ranPlace_)) = Answer_;

    answerVars()->correctAnswer = ranPlace_;

    // The row comes before the buttons because hideNumber may still change ranAnswer_, which
    // layOutButtons writes on the tiles. A part that cannot be made ends the set-up here.
    if (!layOutBadge(level->numlevel) || !layOutRow()) return;
    layOutButtons();
}

// Fills ranAnswer_ with four different wrong numbers, each the sum of two operand draws. A
// missing-number game also excludes both operands, since any of the three numbers may become the
// hidden one and the other two stay visible. For 2 + 3 = 5 with maxNum_ 5 the sums run from 2 to
// 8; without 2, 3 and 5 exactly 4, 6, 7 and 8 remain.
void EquationGame::drawChoices() {
    const auto sumOfTwoDraws = [this] {
        const int first = engine::Random::range(1, maxNum_);
        return first + engine::Random::range(1, maxNum_);
    };
    const auto excluded = [this](int value) {
        return value == Answer_ ||
               (variant_.missingNumber && (value == numOne_ || value == numTwo_));
    };
    const auto admissible = [&] {
        for (std::size_t i = 0; i < ranAnswer_.size(); ++i) {
            if (excluded(ranAnswer_[i])) return false;
            for (std::size_t j = 0; j < i; ++j) {
                if (ranAnswer_[i] == ranAnswer_[j]) return false;
            }
        }
        return true;
    };
    for (int redraw = 0; redraw < kMaxRedraws; ++redraw) {
        for (int& choice : ranAnswer_) choice = sumOfTwoDraws();
        if (admissible()) return;
    }
    // Never met with the game's operand limits; the smallest admissible sums stand in.
    engine::Log::write(std::string(variant_.className) + ": choices drawn by rule");
    std::size_t filled = 0;
    // The bounds are the smallest and largest sum of two draws: 1 + 1 and twice maxNum_ - 1, so 2
    // to 8 for maxNum_ 5.
    for (int value = 2; value <= 2 * (maxNum_ - 1) && filled < ranAnswer_.size(); ++value) {
        if (!excluded(value)) ranAnswer_[filled++] = value;
    }
}

engine::GameObject* EquationGame::makeTile(engine::Vec3 position) {
    engine::GameObject* tile = engine::world().instantiate(btnPrefabs, position);
    if (!tile) return nullptr;
    // Checked once here, so that writeTile can use sprite and label without testing them; pass
    // writeTile only tiles that came from makeTile.
    if (!tile->getComponent<engine::SpriteRenderer>() || !labelOf(*tile)) {
        engine::Log::write(std::string(variant_.className) + ": tile template " + btnPrefabs +
                           " lacks its sprite or text");
        return nullptr;
    }
    return tile;
}

void EquationGame::writeTile(engine::GameObject& tile, int number, std::optional<int> spriteOrder,
                             std::optional<int> textOrder) {
    auto* sprite = tile.getComponent<engine::SpriteRenderer>();
    engine::TextLabel* label = labelOf(tile);
    if (spriteOrder) sprite->setSortingOrder(*spriteOrder);
    label->setText(std::to_string(number));
    label->setFontSize(kNumberFontSize);
    if (textOrder) label->setSortingOrder(*textOrder);
}

engine::GameObject* EquationGame::makeSign(const char* name, std::size_t picture,
                                           engine::Vec3 position) {
    // A picture missing from the list yields null and ends the row's layout, instead of an index
    // past the end.
    if (picture >= spriteList.size()) {
        engine::Log::write(std::string(variant_.className) + ": spriteList has no picture " +
                           std::to_string(picture));
        return nullptr;
    }
    engine::GameObject& sign = engine::world().createObject(name);
    sign.transform().setPosition(position);
    sign.addComponent<engine::SpriteRenderer>(spriteList.at(picture))
        .setSortingOrder(kTileSpriteOrder);
    adopt(sign);
    return &sign;
}

// Whatever is adopted goes when removeQuestion destroys the parent; an object left out would stay
// on screen into the next question. The parent stands at the world origin, so positions set before
// adoption remain right.
void EquationGame::adopt(engine::GameObject& object) {
    if (engine::GameObject* parent = allObject_.get()) {
        object.transform().setParent(&parent->transform());
    }
}

bool EquationGame::layOutBadge(int level) {
    engine::GameObject* badge = engine::world().instantiate(levelPrefabs, kBadgeAt);
    levelObj_ = engine::refTo(badge);
    if (!badge) return false;
    auto* sprite = badge->getComponent<engine::SpriteRenderer>();
    engine::TextLabel* label = labelOf(*badge);
    if (!sprite || !label) {
        engine::Log::write(std::string(variant_.className) + ": badge template " + levelPrefabs +
                           " lacks its sprite or text");
        return false;
    }
    if (variant_.orders.badgeSprite) sprite->setSortingOrder(*variant_.orders.badgeSprite);
    label->setText(std::to_string(level));
    if (variant_.orders.badgeText) label->setSortingOrder(*variant_.orders.badgeText);
    adopt(*badge);
    return true;
}

bool EquationGame::layOutRow() {
    const EquationOrders& orders = variant_.orders;
    engine::GameObject* first = makeTile(kFirstOperandAt);
    obj1_ = engine::refTo(first);
    if (!first) return false;
    writeTile(*first, numOne_, orders.operandSprite, orders.operandText);
    adopt(*first);

    engine::GameObject* second = makeTile(kSecondOperandAt);
    obj2_ = engine::refTo(second);
    if (!second) return false;
    writeTile(*second, numTwo_, orders.operandSprite, orders.operandText);
    adopt(*second);

    engine::GameObject* sign = makeSign("symbols", 0, kSignAt);
    symbol_ = engine::refTo(sign);
    if (!sign) return false;
    engine::GameObject* equals = makeSign("equals", 1, kEqualsAt);
    equal_ = engine::refTo(equals);
    if (!equals) return false;

    if (variant_.missingNumber) {
        // hideNumber needs both operand tiles, the result tile and the box to exist, since it may
        // move the box onto any of the three.
        if (!layOutResult() || !layOutMissingBox()) return false;
        hideNumber();
        return true;
    }
    return layOutMissingBox() && layOutResult();
}

bool EquationGame::layOutResult() {
    engine::GameObject* result = makeTile(kResultAt);
    answerObjt_ = engine::refTo(result);
    if (!result) return false;
    writeTile(*result, Answer_, kTileSpriteOrder, kTileTextOrder);
    // Plain games always hide the result, and the box is already placed there. In missing-number
    // games the tile stays visible until hideNumber has chosen.
    if (!variant_.missingNumber) tint(*result, kHidden);
    adopt(*result);
    return true;
}

bool EquationGame::layOutMissingBox() {
    engine::GameObject* box = engine::world().instantiate(missingPrefabs, kResultAt);
    objMissing_ = engine::refTo(box);
    if (!box) return false;
    adopt(*box);
    return true;
}

// Draws the hidden number and makes it the right choice. For 3 + 4 = 7 and ranMissing_ 1, the 4
// replaces the wrong number at ranPlace_, the box moves from the result to the second operand, and
// that tile turns transparent.
void EquationGame::hideNumber() {
    ranMissing_ = engine::Random::range(0, 3);
    const std::array<int, 3> numbers{numOne_, numTwo_, Answer_};
    ranAnswer_.at(static_cast<std::size_t>(ranPlace_)) =
        numbers.at(static_cast<std::size_t>(ranMissing_));
    engine::GameObject* tile = hiddenTile();
    engine::GameObject* box = objMissing_.get();
    if (!tile || !box) return;
    box->transform().setPosition(tile->transform().position());
    tint(*tile, kHidden);
}

bool EquationGame::layOutButtons() {
    for (std::size_t i = 0; i < btn_.size(); ++i) {
        engine::GameObject* button = makeTile(kButtonsAt[i]);
        btn_[i] = engine::refTo(button);
        if (!button) return false;
        auto& touch = button->addComponent<shell::NewTouch>();
        touch.currentGame = std::string(variant_.tapKey);
        // Counts 0 to 3 like ranPlace_, which SetupQuestion stored as the correct answer.
        // Position, choice and button share this index, so the arrays must keep one order.
        touch.answerNumber = static_cast<int>(i);
        writeTile(*button, ranAnswer_[i], kTileSpriteOrder, kTileTextOrder);
        adopt(*button);
    }
    return true;
}

engine::GameObject* EquationGame::hiddenTile() const {
    if (!variant_.missingNumber) return answerObjt_.get();
    // The cases follow the order of the numbers array in hideNumber: first operand, second
    // operand, result. Plain games never draw ranMissing_, hence the separate return above.
    switch (ranMissing_) {
        case 0:
            return obj1_.get();
        case 1:
            return obj2_.get();
        default:
            return answerObjt_.get();
    }
}

// ---- answers --------------------------------------------------------------------------------

void EquationGame::spinCorrect() {
    if (engine::GameObject* tile = hiddenTile()) tint(*tile, kShown);

    // The box is the one this question made: the scheduler drops a question before it asks the
    // next, so no other question's box is on screen.
    engine::GameObject* box = objMissing_.get();
    if (box) {
        if (auto* sprite = box->getComponent<engine::SpriteRenderer>()) sprite->setColor(kHidden);
    }
    // The mark is a child with its own sprite, so it is made transparent separately from the box.
    engine::Transform* mark = box ? box->transform().find("question-mark") : nullptr;
    if (!mark) {
        engine::Log::write(std::string(variant_.className) + ": no question-mark on the box");
        return;
    }
    if (auto* sprite = mark->gameObject().getComponentInChildren<engine::SpriteRenderer>()) {
        sprite->setColor(kHidden);
    }

    mathLevel* level = levelHolder();
    if (!level) return;
    level->correctAnswer += 1;

    shell::rewardRightAnswer(*this, btn_, static_cast<std::size_t>(ranPlace_));

    shell::QuestionAnswerAudio::playPositiveAudio();
    shell::AudioFx::playCorrectAudio();
    mascotYes();
    finishQuestion();

    // The count lies on the shared holder, so right answers in different equation games add up:
    // four from before and this one make 5, and the count starts again at 0. The comparison is for
    // equality, so the reset must come with it.
    if (level->correctAnswer == kAnswersPerLevel) {
        level->correctAnswer = 0;
        // Owed until one of the menu's buttons is pressed, whatever drops the question first.
        if (level->numlevel == mathLevel::kTopLevel) {
            // At the top the level drops to 1 now, before the final menu appears, so its button
            // has nothing left to change. Below the top the level rises only when "Next Level" is
            // pressed.
            level->numlevel = 1;
            level->menuOwed = mathLevel::Menu::Final;
            startRoutine(levelUpMenu2(), "levelUpMenu2");
        } else {
            level->menuOwed = mathLevel::Menu::LevelUp;
            startRoutine(levelUpMenu(), "levelUpMenu");
        }
    } else {
        // The parent is destroyed before the next question is asked, because SetupQuestion
        // overwrites allObject_ and the old objects could no longer be reached through it.
        closeAfter(kClosingWait, [this] {
            sendQuestionOver(kAdPoints);
            removeQuestion();
            askNextQuestion();
        });
    }
}

// Changes neither the count nor the question, which stays on screen with the number still hidden.
void EquationGame::wrongAnswer() {
    shell::QuestionAnswerAudio::playNegativeAudio();
    shell::AudioFx::playWrongAudio();
    mascotNo();
}

void EquationGame::removeQuestion() {
    if (engine::GameObject* question = allObject_.get()) engine::world().destroy(*question);
}

void EquationGame::clearQuestion() {
    // A menu not yet answered stays owed on the level holder (SetupQuestion shows it again).
    removeQuestion();
    if (engine::GameObject* menu = levelmenuGroup_.get()) engine::world().destroy(*menu);
    levelmenuGroup_ = {};
    // Reset here too, in case closingMenu was dropped before its own reset; a flag left set would
    // make answerMenu ignore presses.
    menuClosing_ = false;
}

// ---- level menus ----------------------------------------------------------------------------

engine::Routine EquationGame::levelUpMenu() {
    return levelMenuAfterWait(mathLevel::Menu::LevelUp);
}

engine::Routine EquationGame::levelUpMenu2() {
    return levelMenuAfterWait(mathLevel::Menu::Final);
}

// The question stays visible during the wait, so the revealed number can be seen, and goes just
// before the menu takes its place. The parameter is held by value and so survives the suspension.
engine::Routine EquationGame::levelMenuAfterWait(mathLevel::Menu menu) {
    co_await engine::WaitSeconds{kClosingWait};
    removeQuestion();
    showLevelMenu(menu);
}

void EquationGame::showLevelMenu(mathLevel::Menu menu) {
    menuClosing_ = false;
    // Comes before any menu object is made, because makeMenuObject attaches each one to the
    // current group, and destroying that group is what removes the menu.
    openMenuGroup();
    titleMenu_ =
        engine::refTo(makeMenuObject(textPrefabs, kTitleAt, "GOOD JOB!", kTitleFontSize, nullptr));
    if (!titleMenu_) return;
    if (menu == mathLevel::Menu::Final) {
        // The level is 1 already; one button goes on there.
        const std::string text(variant_.finalButtonText);
        // Uses the Play Again key although the text is the variant's own: the level is settled, so
        // this press must not raise it.
        playAgainBtn_ =
            engine::refTo(makeMenuObject(rectPrefabs, variant_.finalButtonPosition, text.c_str(),
                                         variant_.finalButtonFontSize, mathLevel::kPlayAgainKey));
        return;
    }
    levelUpbtn_ = engine::refTo(makeMenuObject(rectPrefabs, kNextLevelAt, "Next Level",
                                               kMenuButtonFontSize, mathLevel::kNextLevelKey));
    if (!levelUpbtn_) return;
    playAgainBtn_ = engine::refTo(makeMenuObject(rectPrefabs, kPlayAgainAt, "Play Again",
                                                 kMenuButtonFontSize, mathLevel::kPlayAgainKey));
}

void EquationGame::openMenuGroup() {
    levelmenuGroup_ = engine::refTo(&engine::world().createObject("menu group"));
}

// A null buttonKey means the title, any other value a button. Returns null when the template
// cannot be instantiated or has no label; showLevelMenu then adds no further objects.
engine::GameObject* EquationGame::makeMenuObject(const std::string& templateName,
                                                 engine::Vec3 position, const char* text,
                                                 float fontSize, const char* buttonKey) {
    engine::GameObject* object = engine::world().instantiate(templateName, position);
    if (!object) return nullptr;
    // The title's label is on the title itself; a button's may be on a child.
    engine::TextLabel* label =
        buttonKey ? labelOf(*object) : object->getComponent<engine::TextLabel>();
    if (!label) {
        engine::Log::write(std::string(variant_.className) + ": menu template " + templateName +
                           " has no text");
        return nullptr;
    }
    label->setText(text);
    label->setFontSize(fontSize);
    if (buttonKey) {
        // This mathLevel only handles the button's press, carrying the game's tap key and the
        // button's key. Level and count are read from the shared holder on the manager, not from
        // this one.
        auto& handler = object->addComponent<mathLevel>();
        handler.currentGame = std::string(variant_.tapKey);
        handler.btnTapped = buttonKey;
    }
    if (engine::GameObject* group = levelmenuGroup_.get()) {
        object->transform().setParent(&group->transform());
    }
    return object;
}

void EquationGame::addLevel() {
    answerMenu(true);
}

void EquationGame::playAgain() {
    answerMenu(false);
}

void EquationGame::answerMenu(bool levelUp) {
    // One press per menu: a second one, on the menu as it closes, does nothing.
    if (!levelmenuGroup_ || menuClosing_) return;
    mathLevel* level = levelHolder();
    if (!level) return;
    // Set only after the holder was found, so a press that could not be settled does not lock the
    // menu. From level 3, "Next Level" gives 4 and "Play Again" keeps 3; either way the menu is no
    // longer owed, even if the question is dropped during the closing wait.
    menuClosing_ = true;
    level->menuOwed = mathLevel::Menu::None;
    // The level-up menu is offered below the top only; a holder set from outside meanwhile
    // still never passes it.
    if (levelUp && level->numlevel < mathLevel::kTopLevel) level->numlevel += 1;
    startRoutine(closingMenu(levelUp), "closingMenu");
}

engine::Routine EquationGame::closingMenu(bool levelUp) {
    co_await engine::WaitSeconds{kMenuClosingSeconds};
    if (engine::GameObject* menu = levelmenuGroup_.get()) engine::world().destroy(*menu);
    // Group and flag are cleared before destroyObjects, which may ask for the next question, so
    // that a new menu starts from a clean state.
    levelmenuGroup_ = {};
    menuClosing_ = false;
    if (levelUp) engine::Log::write("destroy menu");
    destroyObjects();
}

// The variant's list sets the order of the three steps; a step absent from the list does not
// happen.
void EquationGame::destroyObjects() {
    engine::Log::write("Destroy fired");
    for (CleanUpStep step : variant_.cleanUpOrder) {
        switch (step) {
            case CleanUpStep::Remove:
                removeQuestion();
                break;
            case CleanUpStep::Decide:
                askNextQuestion();
                break;
            case CleanUpStep::QuestionOver:
                sendQuestionOver(kAdPoints);
                break;
        }
    }
}

// ---- helpers --------------------------------------------------------------------------------

mathLevel* EquationGame::levelHolder() {
    mathLevel* level = sharedOnManager<mathLevel>("mathLevel");
    numLevel_ = engine::refTo(level);
    return level;
}

}  // namespace games
