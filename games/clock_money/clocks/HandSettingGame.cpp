/*
 * Runs one drag-the-hand question from the draw of a time to the judged release. SetupQuestion
 * builds the clock with its draggable pivot and a second, invisible hand at the asked angle;
 * ClockHandScript turns the pivot and calls checkAngle, which compares the two rotations. A right
 * release goes on to spinCorrect, which locks the hand and schedules the end, while a wrong one
 * leaves the hand draggable. The variant decides which hand is dragged, and draggedPivot() carries
 * that choice to judging, locking and the scripted moves.
 */
#include "games/clock_money/clocks/HandSettingGame.h"

#include <cmath>

#include "games/clock_money/clocks/ClockHandScript.h"
#include "games/clock_money/clocks/HandAngles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AnswerVars.h"
#include "shell/AudioFx.h"
#include "shell/ParticleManager.h"
#include "shell/QuestionAnswerAudio.h"
#include "shell/QuestionManager.h"

namespace games::clock_money {
namespace {

constexpr float kClosingWait = 3.0f;
constexpr int kMinutesPerStep = 5;
// The hour hand moves 30 degrees in 60 minutes.
constexpr float kHourDegreesPerMinute = 0.5f;
// A wrong move of the scripted player lets go this far from the target.
constexpr float kWrongByDegrees = 45.0f;

// Drops the fraction, so the float hour 7.0 reads "7" and not "7.000000".
std::string whole(float value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

const HandSettingVariant& setHourHandVariant() {
    // Static because the game keeps just a reference to its variant, which must outlive it.
    static const HandSettingVariant v{
        .className = "SetHourHand",
        .tapKey = "setHourHand",
        .promptKey = "setHourGame",
        .faceName = "Hour Hand",
        .times = &kWholeHours,
        .dragsMinute = false,
        .colliderOffset = {0, 0.5f},
        .colliderSize = {0.5f, 1},
        .window = 8,
    };
    return v;
}

const HandSettingVariant& setMinuteVariant() {
    static const HandSettingVariant v{
        .className = "SetMinute",
        .tapKey = "setMinute",
        .promptKey = "setMinuteGame",
        .faceName = "clock",
        .times = &kMinuteRows,
        .dragsMinute = true,
        .colliderOffset = {0, 0.8f},
        .colliderSize = {0.5f, 1.5f},
        .window = 3,
    };
    return v;
}

std::string HandSettingGame::questionLine(TimeRow row) const {
    const std::string h = whole(row.hour);
    if (!variant_.dragsMinute) return "Set the hour hand to " + h + " o'clock";
    // A row counts minutes in steps of five: 10 steps are 50 minutes.
    const int minutes = static_cast<int>(row.steps) * kMinutesPerStep;
    const std::string m = minutes == 0 ? " " : ":" + std::to_string(minutes);
    return "Set the minute hand to " + h + m + " o'clock";
}

// Null until a clock is built, because SetupQuestion empties clock_ first; callers check for that.
engine::GameObject* HandSettingGame::draggedPivot() const {
    return (variant_.dragsMinute ? clock_.minute : clock_.hour).pivot.get();
}

void HandSettingGame::SetupQuestion() {
    // Must pass before anything else, since answerVars() is dereferenced below; on failure the
    // question still open is not touched here.
    if (!gatherServices()) return;
    engine::GameObject& group = beginQuestion("Game Objects");
    // Emptied before the first possible refusal, so that checkAngle and childMoves find no hands
    // of an earlier question when this one cannot be built.
    clock_ = {};
    target_ = {};
    angleTemp_ = kDegreesPerMark;

    const TimesArray& times = *variant_.times;
    const int rows = static_cast<int>(times.size());
    const int asked = engine::Random::range(0, rows);
    const TimeRow row = times.at(static_cast<std::size_t>(asked));
    // No tap reads it; the asked row, so that no earlier question's answer stays there.
    answerVars()->correctAnswer = asked;

    shell::QuestionManager::setQuestionText(questionLine(row));
    const int minutes = static_cast<int>(row.steps) * kMinutesPerStep;
    // The minutes are passed just for the minute game, as "0" on the full hour; the hour game
    // passes an empty string.
    shell::QuestionAnswerAudio::queQuestion(
        variant_.promptKey, whole(row.hour),
        variant_.dragsMinute ? std::to_string(minutes) : std::string());
    startRoutine(shell::QuestionAnswerAudio::playQuestion(), "playQuestion");

    // The dragged hand starts on an hour mark of its own draw. The fixed hour hand of the
    // minute game stands where a real clock has it: past the hour mark by half a degree a
    // minute, so 6:50 shows it close to 7.
    const TimeRow start = times.at(static_cast<std::size_t>(engine::Random::range(0, rows)));
    // This draw is independent of the asked row, so the hand may already start on the right mark.
    // It still has to be released once to be judged.
    const float startAngle = angleTemp_ * start.hour;
    // For 6:50 in the minute game this is 30 x 6 + 0.5 x 50 = 205 degrees, 5 short of the 7 at
    // 210.
    const float hourAngle =
        variant_.dragsMinute ? angleTemp_ * row.hour + kHourDegreesPerMinute * minutes : startAngle;
    // In the hour game the fixed minute hand follows the asked row's steps.
    const float minuteAngle = variant_.dragsMinute ? startAngle : angleTemp_ * row.steps;
    if (auto missing = missingClockPicture(spriteList)) return refuseQuestion(*missing);
    auto clock = buildClock(spriteList, std::string(variant_.faceName), kOneClockCentre, hourAngle,
                            minuteAngle, ClockLayout::OneClock, &group);
    if (!clock) return refuseQuestion("no clock built");
    clock_ = *clock;
    // The pivot can be dereferenced because clock_ has just been filled from a clock that was
    // built.
    engine::GameObject& pivot = *draggedPivot();
    auto& collider = pivot.addComponent<engine::BoxCollider2D>();
    collider.offset = variant_.colliderOffset;
    collider.size = variant_.colliderSize;
    // ClockHandScript picks the game to call by this key, so the variant's tapKey must equal one
    // of the two strings compared in its onPointerUp.
    pivot.addComponent<ClockHandScript>().currentGame = std::string(variant_.tapKey);

    // The angle of the asked time for the dragged hand: 6:50 gives 30 x 10 = 300 for the minute
    // hand, 7 o'clock gives 30 x 7 = 210 for the hour hand.
    const float targetAngle = variant_.dragsMinute ? angleTemp_ * row.steps : angleTemp_ * row.hour;
    auto target = buildHand(spriteList, kMinuteHandPicture, "temp Answer", "temp Answer Child",
                            kOneClockCentre, targetAngle, kMinuteHandScale, group);
    if (!target) return refuseQuestion("no target hand built");
    target_ = *target;
    // Only the picture is made clear; the pivot keeps the rotation that checkAngle and childMoves
    // read.
    target_.picture.get()->getComponent<engine::SpriteRenderer>()->setColor(engine::Color::clear());
}

// Compares rotations and not times. With the hour game's window of 8, a target at 90 accepts
// releases above 82 and below 98; the minute game's 3 degrees are half a minute on the dial. A
// wrong release neither finishes the question nor disables the collider, so the child can try
// again.
void HandSettingGame::checkAngle(engine::GameObject*) {
    engine::GameObject* target = target_.pivot.get();
    engine::GameObject* dragged = draggedPivot();
    if (!target || !dragged) {
        logLine("no hands to judge");
        return;
    }
    const float a = engine::normalizeDegrees(target->transform().localEulerAngles().z);
    const float b = engine::normalizeDegrees(dragged->transform().localEulerAngles().z);
    if (withinWindow(a, b, variant_.window)) {
        shell::AudioFx::playCorrectAudio();
        playMascot(shell::objects::kYes);
        spinCorrect();
    } else {
        playMascot(shell::objects::kNo);
        shell::AudioFx::playWrongAudio();
    }
    // Started after either outcome, once the mascot has been set to yes or no.
    startRoutine(animIdle(), "animIdle");
}

void HandSettingGame::spinCorrect() {
    engine::GameObject* pivot = draggedPivot();
    if (!pivot) return;
    // Without this the hand could be dragged and judged again during the closing wait. The
    // disabled collider also makes childMoves return nothing.
    if (auto* collider = pivot->getComponent<engine::BoxCollider2D>()) collider->setEnabled(false);
    startRoutine(shell::ParticleManager::playParticle("blast", pivot->transform().position()),
                 "blast");
    shell::QuestionAnswerAudio::playPositiveAudio();
    finishQuestion();
    closeAfter(kClosingWait, [this] { endQuestion(); });
}

// Offers one right and one wrong drag for the scripted player, both ending on a circle of
// kDragRadius around the pivot. Empty while there are no hands or once the dragged one is locked.
std::vector<shell::ChildMove> HandSettingGame::childMoves() {
    engine::GameObject* pivot = draggedPivot();
    engine::GameObject* target = target_.pivot.get();
    if (!pivot || !target) return {};
    auto* collider = pivot->getComponent<engine::BoxCollider2D>();
    if (!collider || !collider->enabled()) return {};

    const engine::Vec3 centre = pivot->transform().position();
    // Hand angles run clockwise from upright, hence sine for x and cosine for y: 0 lies above the
    // centre, 90 to its right.
    const auto along = [&centre](float handAngle) {
        const float r = handAngle * engine::kDegToRad;
        return engine::Vec2{centre.x + kDragRadius * std::sin(r),
                            centre.y + kDragRadius * std::cos(r)};
    };
    const float targetAngle = shownHandAngle(*target);
    // 45 degrees off lies outside both windows, 8 and 3, so the second move is judged wrong.
    return {shell::ChildMove::drag(*pivot, along(targetAngle), true),
            shell::ChildMove::drag(*pivot, along(targetAngle + kWrongByDegrees), false)};
}

}  // namespace games::clock_money
