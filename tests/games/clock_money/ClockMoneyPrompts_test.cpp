// Every prompt these games queue, with every value they pass, is spoken in full: each clip of the
// prompt is in the build's voice list, so no slot is left silent.
#include <gtest/gtest.h>

#include "games/clock_money/clocks/HandSettingGame.h"
#include "shell/QuestionAnswerAudio.h"
#include "tests/games/clock_money/ClockMoneyFixture.h"

namespace games::clock_money {
namespace {

class ClockMoneyPromptsTest : public ClockMoneyTest {
  protected:
    int spokenSlots(std::string_view key, const std::string& a = {}, const std::string& b = {}) {
        shell::QuestionAnswerAudio::queQuestion(key, a, b);
        int n = 0;
        for (const std::string& slot : promptSlots()) {
            if (slot.empty()) break;
            ++n;
        }
        return n;
    }
};

TEST_F(ClockMoneyPromptsTest, EveryPromptOfTheseGamesIsSpokenInFull) {
    for (const char* key : {"whatTimeGame", "coinCouting", "coinRecognition", "noteRecognition"}) {
        EXPECT_EQ(spokenSlots(key), 1) << key;
    }
    for (int h = 1; h <= 12; ++h) {
        const std::string hour = std::to_string(h);
        EXPECT_EQ(spokenSlots("WhatTimeReads", hour), 3) << h;
        EXPECT_EQ(spokenSlots("WhatTimeHalfHour", hour), 2) << h;
        EXPECT_EQ(spokenSlots("setHourGame", hour), 3) << h;
    }
    for (const TimeRow& row : kMinuteRows) {
        const int minutes = static_cast<int>(row.steps) * 5;
        // On the full hour the minutes are not spoken.
        EXPECT_EQ(spokenSlots("setMinuteGame", std::to_string(static_cast<int>(row.hour)),
                              std::to_string(minutes)),
                  minutes == 0 ? 3 : 4)
            << row.hour << ":" << minutes;
    }
    for (int d = 1; d <= 8; ++d) EXPECT_EQ(spokenSlots("digitalValues", std::to_string(d)), 3);
}

}  // namespace
}  // namespace games::clock_money
