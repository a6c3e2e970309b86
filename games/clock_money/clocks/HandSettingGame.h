#pragma once
// The hand-setting games: one clock, a time asked, and one hand the child turns by dragging it
// around the centre (ClockHandScript on its pivot). On release the game compares the dragged
// hand with an invisible target hand turned to the asked time: within the angle window it is
// right, otherwise the hand stays where it was let go and can be dragged again.
//
// SetHourHand asks for a whole hour and the child turns the hour hand (window 8 degrees);
// SetMinute asks for a time with minutes and the child turns the minute hand (window 3
// degrees), while the hour hand stands where a real clock has it at that time (30 x hour +
// minutes / 2 degrees). The dragged hand starts on a drawn hour mark. Everything lies under
// "Game Objects"; 3 s after a right release the question ends (ClockGame::endQuestion).
//
// Scene values: spriteList (the clock pictures).
#include <string>
#include <string_view>
#include <vector>

#include "games/clock_money/clocks/ClockFace.h"
#include "games/clock_money/clocks/ClockGame.h"

namespace games::clock_money {

struct HandSettingVariant {
    std::string_view className;
    // ClockHandScript's key for this game.
    std::string_view tapKey;
    std::string_view promptKey;
    std::string_view faceName;
    const TimesArray* times = nullptr;
    // The minute hand is dragged (else the hour hand).
    bool dragsMinute = false;
    engine::Vec2 colliderOffset;
    engine::Vec2 colliderSize;
    float window = 0;
};

class HandSettingGame : public ClockGame {
  public:
    explicit HandSettingGame(const HandSettingVariant& variant) : variant_(variant) {}
    std::string_view className() const override { return variant_.className; }
    const HandSettingVariant& variant() const { return variant_; }

    void SetupQuestion() override;
    using QuestionGame::spinCorrect;
    // The right release: the hand locked, a burst at the centre, praise, the end 3 s later.
    void spinCorrect() override;
    // Judges the dragged hand against the target (the argument is not read).
    void checkAngle(engine::GameObject* angleNum);
    std::vector<shell::ChildMove> childMoves() override;

    // "Set the hour hand to 7 o'clock", "Set the minute hand to 6:50 o'clock", and on the full
    // hour "Set the minute hand to 8  o'clock".
    std::string questionLine(TimeRow row) const;

    // Where the autoplayer lets go of a hand, from the centre.
    static constexpr float kDragRadius = 1.0f;

  private:
    engine::GameObject* draggedPivot() const;

    const HandSettingVariant& variant_;
    ClockParts clock_;
    ClockHand target_;
    float angleTemp_ = kDegreesPerMark;
};

const HandSettingVariant& setHourHandVariant();
const HandSettingVariant& setMinuteVariant();

// SetMinute's rows: 1:30, 2:15, 3:30, 4:45, 5:30, 6:50, 7:30, 8:00, 9:30, 10:30, 11:30, 12:30.
inline constexpr TimesArray kMinuteRows{{{1, 6},
                                         {2, 3},
                                         {3, 6},
                                         {4, 9},
                                         {5, 6},
                                         {6, 10},
                                         {7, 6},
                                         {8, 0},
                                         {9, 6},
                                         {10, 6},
                                         {11, 6},
                                         {12, 6}}};

}  // namespace games::clock_money
