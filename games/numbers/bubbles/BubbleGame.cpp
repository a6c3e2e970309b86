/*
 * Runs a bubble question: two timed streams blow number and effect bubbles from a machine, and
 * tweens carry them away. SetupQuestion builds a Question record and starts the streams; a bubble
 * is known from then on by a ticket, which comes back with the end of a flight or a tap and leads
 * through questionOf and bubbleOf to the object. The question ends either when the last number
 * bubble is blown or when the lives run out. Both ends freeze the bubbles and lead on to a score
 * screen or a delayed clean-up. Lives and points lie in the NumberScore found on the manager.
 */
#include "games/numbers/bubbles/BubbleGame.h"

#include <algorithm>
#include <variant>

#include "games/numbers/bubbles/NumberScore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/tween/Tween.h"
#include "shell/AnswerSteps.h"
#include "shell/AnswerVars.h"
#include "shell/CategoryTable.h"
#include "shell/MainAppManager.h"
#include "shell/NewTouch.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games {
namespace {

// The streams are started and stopped by these names, so SetupQuestion and stopStreams have to use
// the same ones.
constexpr const char* kNumberStream = "startBooble";
constexpr const char* kEffectStream = "startBoobleEffect";

void setLabelText(const engine::Ref<engine::GameObject>& label, const std::string& text) {
    if (engine::GameObject* o = label.get()) {
        if (auto* l = o->getComponent<engine::TextLabel>()) l->setText(text);
    }
}

void destroyIfThere(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) engine::world().destroy(*o);
}

}  // namespace

// Several bubble games can sit on one object, and the tweens report to that object by method name.
// The suffix goes into the names so that a message can reach the game that sent the bubble: a
// suffix "A" gives "completeQuarvA" for number bubbles and "completeQuarvAFx" for effect bubbles.
BubbleGame::BubbleGame(const BubbleVariant& variant)
    : variant_(variant),
      quarvName_("completeQuarv" + std::string(variant.callbackSuffix)),
      quarvFxName_("completeQuarv" + std::string(variant.callbackSuffix) + "Fx"),
      deleteName_("completeDelete" + std::string(variant.callbackSuffix)),
      deleteFxName_("completeDelete" + std::string(variant.callbackSuffix) + "Fx") {
    registerMethod(quarvName_, [this](const engine::Value& v) { completeQuarv(v); });
    registerMethod(quarvFxName_, [this](const engine::Value& v) { completeQuarvFx(v); });
    registerMethod(deleteName_, [this](const engine::Value& v) { completeDelete(v); });
    registerMethod(deleteFxName_, [this](const engine::Value& v) { completeDeleteFx(v); });
}

// Reads numberOne_, so with a threshold the number has to be drawn before this is called.
std::string BubbleGame::questionLine() const {
    std::string line(variant_.linePrefix);
    if (variant_.hasThreshold) line += std::to_string(numberOne_);
    line += variant_.lineSuffix;
    return line;
}

void BubbleGame::SetupQuestion() {
    // Everything the question needs is found before anything is built or hidden.
    if (!gatherServices(kNeedDecider | kNeedAnswerVars)) return;
    NumberScore* score = sharedOnManager<NumberScore>("NumberScore");
    if (!score) return;
    numScore_ = engine::refTo(score);
    engine::World& w = engine::world();
    // While the board is hidden (an open bubble question), the one found before is kept, so
    // that the open question can still show it again.
    if (engine::GameObject* found = w.find(shell::objects::kGameboard)) gameboard_ = found->ref();
    engine::GameObject* board = gameboard_.get();
    if (!board) {
        logLine("no gameboard; no question set up");
        return;
    }
    if (spriteList.empty() || !spriteList.at(0)) {
        logLine("no picture of the bubble machine; no question set up");
        return;
    }

    // The new question replaces any earlier one of this game: its streams must not blow into
    // it, and one that had not ended could never end any more.
    stopStreams();
    // A question that had already ended is left alone here, since its own closing clean-up may
    // still be waiting to remove its group.
    if (!questions_.empty()) {
        Question& previous = *questions_.back();
        if (!previous.ended) destroyIfThere(previous.bobbleGroup);
    }
    // Drops the records whose group is gone. A question still waiting for its clean-up stays in
    // the list, so that the tickets of its flying bubbles can still be resolved.
    std::erase_if(questions_, [](const auto& q) { return !q->bobbleGroup; });

    engine::Random::reseedFromTicks();
    board->setActive(false);

    auto question = std::make_shared<Question>();
    // The serial goes into the tickets of this question's bubbles and keeps a late message from an
    // older question from hitting a new bubble in the same slot.
    question->serial = nextSerial_++;
    questions_.push_back(question);
    Question& q = *question;

    // Drawn before anything uses it: the question line, the spoken prompt and the numbers on the
    // bubbles all depend on it.
    if (variant_.hasThreshold) numberOne_ = engine::Random::range(kThreshold.from, kThreshold.to);
    shell::QuestionManager::setQuestionText(questionLine());
    // stopStreams has just cleared this flag, and stream() gives up at once if it is not set again
    // before the start.
    timerBool_ = true;

    engine::GameObject& group = w.createObject("bobble group");
    // The machine, the counters and the bubbles are put under this group, so the clean-ups destroy
    // the group alone.
    q.bobbleGroup = group.ref();

    engine::GameObject& machine = w.createObject("musicBox");
    machine.addComponent<engine::SpriteRenderer>(spriteList.at(0)).setSortingOrder(kMachineOrder);
    machine.transform().setPosition(kMachinePosition);
    machine.transform().setParent(&group.transform());
    q.musicBox = machine.ref();

    // The right answer is 0 because blowBubble numbers a good bubble 0 and a bad one 1.
    answerVars()->correctAnswer = 0;

    const std::string value = variant_.hasThreshold ? std::to_string(numberOne_) : std::string();
    shell::QuestionAnswerAudio::queQuestion(variant_.tapKey, value, {});
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    q.scorePopped =
        makeLabel(q, kPoppedLabelPosition, "Popped : " + std::to_string(score->correctAnswer));
    if (!q.scorePopped) return;
    q.lives = makeLabel(q, kLivesLabelPosition, "Lives : " + std::to_string(score->lives));
    if (!q.lives) return;

    if (variant_.logsTimerAtSetup) {
        engine::Log::write(std::string(timerBool_ ? "True" : "False") + " BOol");
    }
    // Started last, because stream() takes the newest record in questions_ and needs its machine
    // in place.
    startRoutine(startBooble(), kNumberStream);
    startRoutine(startBoobleEffect(), kEffectStream);
}

// Returns an empty ref when the template cannot be made or has no text label; SetupQuestion then
// stops before it starts the streams.
engine::Ref<engine::GameObject> BubbleGame::makeLabel(Question& q, engine::Vec3 position,
                                                      const std::string& text) {
    engine::GameObject* o = engine::world().instantiate(textPrefab, position);
    if (!o) return {};
    auto* label = o->getComponent<engine::TextLabel>();
    if (!label) {
        engine::Log::write(std::string(variant_.className) + ": the label template '" + textPrefab +
                           "' has no text label");
        return {};
    }
    label->setAlignment(engine::TextAlignment::Left);
    label->setAnchor(engine::TextAnchor::MiddleLeft);
    label->setColor(engine::Color::black());
    label->setFontSize(7);
    label->setText(text);
    if (engine::GameObject* group = q.bobbleGroup.get()) {
        o->transform().setParent(&group->transform());
    }
    return o->ref();
}

// --- the streams -------------------------------------------------------------------------------

engine::Routine BubbleGame::startBooble() {
    return stream(kNumberWait, &BubbleGame::blowNumberBubble);
}

engine::Routine BubbleGame::startBoobleEffect() {
    return stream(kEffectWait, &BubbleGame::blowEffectBubble);
}

// Shared loop of both streams: wait a random time, blow one bubble, check the flag, draw the next
// wait. The first bubble therefore comes after a wait, not at once.
engine::Routine BubbleGame::stream(IntRange waits, bool (BubbleGame::*blow)(Question&)) {
    if (!timerBool_ || questions_.empty()) co_return;
    // A shared owner, not a reference: the record has to last across the waits even if
    // clearQuestion empties questions_ meanwhile.
    const std::shared_ptr<Question> q = questions_.back();
    float wait = static_cast<float>(engine::Random::range(waits.from, waits.to));
    for (;;) {
        co_await engine::WaitSeconds{wait};
        // Without a machine the turn is skipped and the loop goes on; a false result from the blow
        // ends the stream.
        if (q->musicBox && !(this->*blow)(*q)) co_return;
        // Checked after the blow, so the number stream ends right after the bubble that closed the
        // question. An effect stream left running at that point blows one more bubble, if the
        // machine is still there, before it stops.
        if (!timerBool_) co_return;
        wait = static_cast<float>(engine::Random::range(waits.from, waits.to));
    }
}

// Gives blowBubble the one-argument form that stream() takes as a member pointer.
bool BubbleGame::blowNumberBubble(Question& q) {
    return blowBubble(q, false);
}

bool BubbleGame::blowEffectBubble(Question& q) {
    return blowBubble(q, true);
}

// Makes one bubble, enters it in the question's table and sends it off. False tells stream() to
// stop: the table is full, or the template cannot be made or lacks a label. The machine must
// exist, which stream() checks before the call.
bool BubbleGame::blowBubble(Question& q, bool effect) {
    const std::string name(variant_.className);
    // A reference, so the increment near the end updates the question itself; a bubble that fails
    // on the way is not counted.
    int& count = effect ? q.numBobblesFx : q.numBobbles;
    const int i = count;
    if (i < 0 || i >= static_cast<int>(kSlots)) {
        engine::Log::write(name + (effect ? ": effect" : ": number") + " bubble table full");
        return false;
    }
    engine::GameObject* machine = q.musicBox.get();
    engine::Vec3 at = machine->transform().position();
    // Each number bubble a step nearer than the one before: a later bubble, drawn with its
    // number in front of the earlier ones, hides what it covers rather than lying under their
    // numbers, and takes the press where it is drawn on top.
    if (!effect) at.z -= kBubbleDepthStep * static_cast<float>(i + 1);
    engine::GameObject* bubble = engine::world().instantiate(bobblePrefabs, at);
    if (!bubble) return false;
    (effect ? q.bobblesFx : q.bobbles)[static_cast<std::size_t>(i)] = bubble->ref();
    // Question and slot packed into one int, since a tween parameter and a touch carry a single
    // number. With serial 2 and slot 5, questionOf gets 2 back from the division by kSlots and
    // bubbleOf gets 5 from the remainder.
    const int ticket = ticketOf(q.serial, i);

    shell::NewTouch* touch = nullptr;
    if (effect) {
        // Made from the number bubbles' template, but only for the eye: a press goes through it
        // to the number bubble beneath, or to nothing.
        if (auto* collider = bubble->getComponent<engine::CircleCollider2D>()) {
            collider->setEnabled(false);
        }
    } else {
        // Starts at nothing and grows to full size through the scaleTo below, while the launch is
        // already moving it.
        bubble->transform().setLocalScale({0, 0, 1});
        // Set for number bubbles alone; the later use of touch lies in the same non-effect case,
        // so it is not null there.
        touch = &bubble->addComponent<shell::NewTouch>();
        touch->currentGame = std::string(variant_.tapKey);
        touch->numberBtn = ticket;
    }

    engine::TextLabel* label = shell::labelOf(*bubble);
    if (!label) {
        engine::Log::write(name + ": the bubble template '" + bobblePrefabs +
                           "' has no text label");
        return false;
    }
    if (effect) {
        label->setText("");
        if (auto* sprite = bubble->getComponent<engine::SpriteRenderer>()) {
            if (spriteList.size() > 1 && spriteList.at(1)) sprite->setSprite(spriteList.at(1));
            // Just over the machine, behind the number bubbles and the words: see-through, an
            // effect bubble would dim any number or word it crossed.
            sprite->setSortingOrder(kMachineOrder + 1);
        }
        // Effect bubbles get their final size at once, as no scaleTo follows for them.
        bubble->transform().setLocalScale({kEffectScale, kEffectScale, 0});
    } else {
        label->setColor(kNumberRed);
        const int n = variant_.drawNumber(numberOne_);
        touch->answerNumber = variant_.isBad(n, numberOne_) ? 1 : 0;
        if (variant_.logsNumbers) engine::Log::write(std::to_string(n));
        label->setText(std::to_string(n));
    }
    if (engine::GameObject* group = q.bobbleGroup.get()) {
        bubble->transform().setParent(&group->transform());
    }

    if (effect) {
        launch(*bubble, quarvFxName_, ticket, kEffectLaunchTime);
    } else {
        launch(*bubble, quarvName_, ticket, kNumberLaunchTime);
        engine::Tween::scaleTo(*bubble, {{"y", 1.0f}, {"x", 1.0f}, {"time", kGrowTime}});
    }
    ++count;
    // Tested after the increment and for equality, so the end is reached once per question, with
    // the last bubble already launched.
    if (!effect && count == kNumberBubbles) twentiethBubbleEnd(q);
    return true;
}

// --- flights -----------------------------------------------------------------------------------

void BubbleGame::launch(engine::GameObject& bubble, const std::string& onComplete, int ticket,
                        float time) {
    // First leg of a flight: to a random point within the launch ranges. The arrival calls
    // onComplete on the game's object with the ticket, and that handler starts the drift.
    const float x = engine::Random::range(kLaunchX.from, kLaunchX.to);
    const float y = engine::Random::range(kLaunchY.from, kLaunchY.to);
    engine::Tween::moveTo(bubble, {{"x", x},
                                   {"y", y},
                                   {"easeType", "easeInCubic"},
                                   {"time", time},
                                   {"onComplete", onComplete},
                                   {"onCompleteTarget", gameObject()},
                                   {"oncompleteparams", ticket}});
}

// Second leg: every bubble heads for the same x at a random height, and the arrival calls the
// handler that destroys it.
void BubbleGame::drift(engine::GameObject& bubble, const std::string& onComplete, int ticket,
                       float time) {
    const float y = engine::Random::range(kDriftY.from, kDriftY.to);
    engine::Tween::moveTo(bubble, {{"y", y},
                                   {"x", kDriftToX},
                                   {"easeType", "easeOutCubic"},
                                   {"time", time},
                                   {"delay", 0},
                                   {"onComplete", onComplete},
                                   {"onCompleteTarget", gameObject()},
                                   {"oncompleteparams", ticket}});
}

// A parameter of another type gives -1, which questionOf turns away.
int BubbleGame::ticketFrom(const engine::Value& params) {
    const int* ticket = std::get_if<int>(&params);
    return ticket ? *ticket : -1;
}

BubbleGame::Question* BubbleGame::questionOf(int ticket) const {
    // Without this test -1 divided by kSlots would round to 0 and pass for serial 0.
    if (ticket < 0) return nullptr;
    const int serial = ticket / static_cast<int>(kSlots);
    for (const auto& q : questions_) {
        if (q->serial == serial) return q.get();
    }
    return nullptr;
}

// Null when the question has been dropped or the bubble is gone, for instance popped in
// mid-flight. The flight handlers then do nothing, and the tap handlers write a log line.
engine::GameObject* BubbleGame::bubbleOf(int ticket, bool effect) const {
    Question* q = questionOf(ticket);
    if (!q) return nullptr;
    const auto index = static_cast<std::size_t>(ticket % static_cast<int>(kSlots));
    return (effect ? q->bobblesFx : q->bobbles)[index].get();
}

// Passes the same ticket on to the second leg, so completeDelete can find the bubble at its end.
void BubbleGame::completeQuarv(const engine::Value& params) {
    const int ticket = ticketFrom(params);
    if (engine::GameObject* bubble = bubbleOf(ticket, false)) {
        drift(*bubble, deleteName_, ticket, kNumberDriftTime);
    }
}

void BubbleGame::completeQuarvFx(const engine::Value& params) {
    const int ticket = ticketFrom(params);
    if (engine::GameObject* bubble = bubbleOf(ticket, true)) {
        drift(*bubble, deleteFxName_, ticket, kEffectDriftTime);
    }
}

// A number bubble that drifts to its end untouched is removed here without a change to points or
// lives.
void BubbleGame::completeDelete(const engine::Value& params) {
    if (engine::GameObject* bubble = bubbleOf(ticketFrom(params), false)) {
        engine::world().destroy(*bubble);
    }
}

void BubbleGame::completeDeleteFx(const engine::Value& params) {
    if (engine::GameObject* bubble = bubbleOf(ticketFrom(params), true)) {
        engine::world().destroy(*bubble);
    }
}

// --- taps --------------------------------------------------------------------------------------

void BubbleGame::spinCorrect(int btnNumber) {
    Question* q = questionOf(btnNumber);
    engine::GameObject* bubble = bubbleOf(btnNumber, false);
    if (!q || !bubble) {
        engine::Log::write(std::string(variant_.className) + ": no bubble " +
                           std::to_string(btnNumber) + " to pop");
        return;
    }
    // Position and colour are read before the bubble is destroyed, because the splat needs both.
    const engine::Vec3 position = bubble->transform().position();
    const auto* sprite = bubble->getComponent<engine::SpriteRenderer>();
    const engine::Color colour = sprite ? sprite->color() : engine::Color::white();
    startRoutine(shell::ParticleManager::popParticle(position, colour), "popParticle");
    engine::world().destroy(*bubble);

    NumberScore* score = numScore_.get();
    if (!score) return;
    ++score->correctAnswer;
    setLabelText(q->scorePopped, "Popped : " + std::to_string(score->correctAnswer));
}

// Shakes the bubble, takes a life and ends the game at zero. The bubble stays in flight.
void BubbleGame::wrongAnswer(int btnNumber) {
    Question* q = questionOf(btnNumber);
    engine::GameObject* bubble = bubbleOf(btnNumber, false);
    if (!q || !bubble) {
        engine::Log::write(std::string(variant_.className) + ": no bubble " +
                           std::to_string(btnNumber) + " to shake");
        return;
    }
    // The shake follows the bubble's height; its flight goes on.
    engine::Tween::shakePosition(*bubble, {{"x", bubble->transform().position().y - 0.1f},
                                           {"time", 0.5f},
                                           {"easeType", "easeInOutBounce"}});
    // With its collider off the bubble takes no further press, so it does not cost a second life.
    if (auto* collider = bubble->getComponent<engine::CircleCollider2D>()) {
        collider->setEnabled(false);
    }

    NumberScore* score = numScore_.get();
    if (!score) return;
    // Set-up does not refill the lives, so losses carry over to the next question. From 3 lives,
    // the third wrong bubble brings the count to 0 and goes on to gameOver.
    --score->lives;
    setLabelText(q->lives, "Lives : " + std::to_string(score->lives));
    if (score->lives > 0) return;
    gameOver(*q);
}

// --- the ends of a bubble question -------------------------------------------------------------

void BubbleGame::stopStreams() {
    // Cleared as well as stopping the routines, because stream() reads this flag both before its
    // first wait and after a blow.
    timerBool_ = false;
    stopRoutine(kNumberStream);
    stopRoutine(kEffectStream);
}

// Makes the number bubbles untouchable but leaves their flights running. Popped ones are skipped,
// and effect bubbles need nothing, as their colliders went off when they were made.
void BubbleGame::freezeBubbles(const Question& q) {
    const int count = std::clamp(q.numBobbles, 0, static_cast<int>(kSlots));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* bubble = q.bobbles[static_cast<std::size_t>(i)].get();
        if (!bubble) continue;
        if (auto* collider = bubble->getComponent<engine::CircleCollider2D>()) {
            collider->setEnabled(false);
        }
    }
}

// The end by number of bubbles, called from blowBubble inside the number stream. Outside play-all
// the question closes after a wait without a score screen; in play-all showScore takes over and
// arranges the clean-up.
void BubbleGame::twentiethBubbleEnd(Question& q) {
    timerBool_ = false;
    // Variants with this setting cut the effect stream off at once instead of letting it run to
    // its next check of the flag.
    if (variant_.stopStreamsAtTwentieth) stopStreams();
    q.ended = true;
    freezeBubbles(q);
    finishQuestion();

    int category = 0;
    if (!readCategory(category)) return;
    // Set before either branch, because delayedDestroyObjects copies it when it is called.
    endedGroup_ = q.bobbleGroup;
    if (!shell::isPlayAll(category)) {
        NumberScore* score = numScore_.get();
        if (!score) return;
        // Counts games ended here and in gameOver together: after two, the next one makes 3, which
        // resets the count to 0 and sends the message.
        if (++score->NumGamePlayed >= 3) {
            score->NumGamePlayed = 0;
            sendQuestionOver(variant_.twentiethAdPoints);
        }
        delayedDestroyObjects();
    } else {
        showScore(q);
        // Comes on top of the 1.0 that showScore sends in play-all once its screen is built.
        if (variant_.extraPlayAllPoints) sendQuestionOver(1.0f);
    }
}

// The end by lost lives. It always tries to show the score screen, in play-all or not.
void BubbleGame::gameOver(Question& q) {
    stopStreams();
    q.ended = true;
    freezeBubbles(q);
    // Not tested for null here: wrongAnswer, which calls this, has just found it.
    NumberScore* score = numScore_.get();
    score->lives = kStartLives;
    endedGroup_ = q.bobbleGroup;
    showScore(q);
    // Cleared after showScore, which still reads the number of popped bubbles for its text.
    score->correctAnswer = 0;

    int category = 0;
    if (!readCategory(category)) return;
    // In play-all the message is left to showScore, so nothing is counted here.
    if (!shell::isPlayAll(category)) {
        if (++score->NumGamePlayed >= 3) {
            score->NumGamePlayed = 0;
            sendQuestionOver(8.0f);
        }
    }
}

// Builds the score screen under a menu group and then removes the bubbles. In play-all it also
// sends the message and closes by itself after the wait; otherwise it adds a Play Again button and
// stays until playAgainEvent or clearQuestion takes it down. An early return leaves the bubble
// group in place.
void BubbleGame::showScore(Question& q) {
    const std::string name(variant_.className);
    engine::World& w = engine::world();
    engine::GameObject& menu = w.createObject("menu group");
    menuGroup_ = menu.ref();

    engine::GameObject* popup = w.instantiate(bobbleScreen, kPopupPosition);
    if (!popup) return;
    bubblePopup_ = popup->ref();
    if (engine::TextLabel* label = shell::labelOf(*popup)) {
        const int popped = numScore_ ? numScore_->correctAnswer : 0;
        label->setText("You popped " + std::to_string(popped) + " bubbles");
        label->setColor(engine::Color::black());
    } else {
        engine::Log::write(name + ": the score template '" + bobbleScreen + "' has no text label");
        return;
    }
    popup->transform().setParent(&menu.transform());

    int category = 0;
    if (!readCategory(category)) return;
    if (!shell::isPlayAll(category)) {
        engine::GameObject* button = w.instantiate(rectPrefabs, kPlayAgainPosition);
        if (!button) return;
        playAgain_ = button->ref();
        // A NumberScore of the button's own that carries the game's key; the points and lives stay
        // in numScore_.
        button->addComponent<NumberScore>().currentGame = std::string(variant_.tapKey);
        if (engine::TextLabel* label = shell::labelOf(*button)) {
            label->setText("Play Again");
            label->setFontSize(2);
        } else {
            engine::Log::write(name + ": the button template '" + rectPrefabs +
                               "' has no text label");
            return;
        }
        button->transform().setParent(&menu.transform());
        // The screen waits above the view and slides down into place.
        menu.transform().setPosition({0, 6, 0});
    } else {
        sendQuestionOver(1.0f);
        // Has to follow the creation of the menu group, since the clean-up copies menuGroup_ at
        // this call.
        delayedDestroyObjects();
    }
    engine::Tween::moveTo(menu, {{"y", 0}, {"time", 1.5f}});
    // After gameOver this is the first call for the question; after twentiethBubbleEnd it is the
    // second.
    finishQuestion();
    // Goes at once, not after the wait; the later clean-up then finds endedGroup_ empty and passes
    // over it.
    destroyIfThere(q.bobbleGroup);
}

void BubbleGame::delayedDestroyObjects() {
    // What this clean-up removes is decided now: a later question keeps its own objects.
    closeAfter(kClosingWait, [this, group = endedGroup_, menu = menuGroup_] {
        engine::GameObject* board = gameboard_.get();
        if (!board) {
            logLine("no gameboard to show again");
            return;
        }
        board->setActive(true);
        destroyIfThere(group);
        int category = 0;
        if (!readCategory(category)) return;
        // The category is read after the wait. Outside play-all a score screen is left standing,
        // since there the Play Again button closes it.
        if (shell::isPlayAll(category)) destroyIfThere(menu);
        askNextQuestion();
    });
}

// Drops all questions and screens of this game without scoring, showing the board or asking for
// another question. Once the list is empty, tickets still under way lead to no bubble.
void BubbleGame::clearQuestion() {
    stopStreams();
    for (const auto& q : questions_) {
        q->ended = true;
        destroyIfThere(q->bobbleGroup);
    }
    questions_.clear();
    for (const auto* o : {&menuGroup_, &playAgain_, &bubblePopup_}) destroyIfThere(*o);
    endedGroup_ = {};
}

// Removes the score screen first, because destroyObjects deals with the board and the bubble group
// but not with the menu.
void BubbleGame::playAgainEvent() {
    destroyIfThere(menuGroup_);
    destroyObjects();
}

// Does the closing steps at once, without the wait of delayedDestroyObjects. If the board is gone
// it stops before asking for the next question.
void BubbleGame::destroyObjects() {
    engine::Log::write("Destroy fired");
    engine::GameObject* board = gameboard_.get();
    if (!board) {
        logLine("no gameboard to show again");
        return;
    }
    board->setActive(true);
    destroyIfThere(endedGroup_);
    askNextQuestion();
}

// --- services ----------------------------------------------------------------------------------

bool BubbleGame::readCategory(int& category) const {
    // On failure the caller's category is left untouched and false is returned, so callers stop
    // there and do not choose between play-all and a single category.
    shell::MainAppManager* holder = shell::MainAppManager::Instance();
    if (!holder) {
        engine::Log::write(std::string(variant_.className) + ": no category holder");
        return false;
    }
    category = holder->getLevel();
    return true;
}

// Looks at the newest question, as do the accessors below; with no question the count is 0.
int BubbleGame::numBobbles() const {
    return questions_.empty() ? 0 : questions_.back()->numBobbles;
}

int BubbleGame::numBobblesFx() const {
    return questions_.empty() ? 0 : questions_.back()->numBobblesFx;
}

// Null for an index outside the table, a slot not filled yet or a bubble already gone.
engine::GameObject* BubbleGame::bobble(int index) const {
    if (questions_.empty() || index < 0 || index >= static_cast<int>(kSlots)) return nullptr;
    return questions_.back()->bobbles[static_cast<std::size_t>(index)].get();
}

engine::GameObject* BubbleGame::bobbleFx(int index) const {
    if (questions_.empty() || index < 0 || index >= static_cast<int>(kSlots)) return nullptr;
    return questions_.back()->bobblesFx[static_cast<std::size_t>(index)].get();
}

engine::GameObject* BubbleGame::bobbleGroup() const {
    return questions_.empty() ? nullptr : questions_.back()->bobbleGroup.get();
}

}  // namespace games
