// The voice channel on the simulated clock: prompts clip after clip, the praise and try-again
// voices, spelled letters and words.
#include "shell/QuestionAnswerAudio.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/audio/headless/HeadlessMixer.h"
#include "platform/core/Component.h"
#include "tests/shell/ShellFixture.h"

using namespace shell;

namespace {

// Plays prompts and feedback voices on a simulated clock and reads the result back from the
// mixer's recorded history. Most tests queue a prompt with queQuestion, run playQuestion as a
// routine on host_, advance tw and compare which clips started. The clips are silence of chosen
// lengths, and those lengths decide when the next clip is due, so the lengths in SetUp and the
// times expected in the tests must change together. A path that was given no clip counts as
// missing, which some tests rely on.
class VoiceTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        addClip("audio/numbers/3", 0.5f);
        addClip("audio/questions/times", 0.3f);
        addClip("audio/numbers/4", 0.4f);
        addClip("audio/questions/equals", 0.2f);
        addClip("audio/questions/spell-the-word", 0.6f);
        addClip("audio/spelling/cat", 0.5f);
        buildScene();
        // A bare component to run the prompt routine on. Nothing else starts routines on it, so
        // runningRoutineCount() speaks for the prompt alone.
        host_ = &tw.create("Host").addComponent<engine::Component>();
        tw.step();
    }

    // Start times of the voice clips, relative to `t0`.
    std::vector<std::pair<std::string, double>> voiceTimeline(double t0) const {
        std::vector<std::pair<std::string, double>> out;
        for (const auto& r : engine::HeadlessMixer::get().history()) {
            // The history holds the clips of every source, so only entries of the voice object are
            // kept.
            if (r.source == kVoiceObject) out.emplace_back(r.clip, r.startTime - t0);
        }
        return out;
    }

    engine::Component* host_ = nullptr;
};

TEST_F(VoiceTest, PromptPlaysEachClipWhenThePreviousOneEnds) {
    QuestionAnswerAudio::queQuestion("multiply", "3", "4");
    // Taken before startRoutine because the first clip starts inside that call, not on the next
    // step.
    const double t0 = tw.time();
    host_->startRoutine(QuestionAnswerAudio::playQuestion(), "playQuestion");
    tw.stepSeconds(2.0);
    const auto timeline = voiceTimeline(t0);
    // Each start is the sum of the lengths before it: 0.5, then 0.5 + 0.3 = 0.8, then 0.8 + 0.4 =
    // 1.2. The last clip ends at 1.4, well within the 2.0 s stepped, so the routine must be over
    // by then.
    const std::vector<std::pair<std::string, double>> expected{
        {"audio/numbers/3", 0.0},
        {"audio/questions/times", 0.5},
        {"audio/numbers/4", 0.8},
        {"audio/questions/equals", 1.2},
    };
    ASSERT_EQ(timeline.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(timeline[i].first, expected[i].first);
        EXPECT_NEAR(timeline[i].second, expected[i].second, 1e-3) << expected[i].first;
    }
    EXPECT_EQ(host_->runningRoutineCount(), 0);
}

TEST_F(VoiceTest, AMissingClipEndsThePromptWithoutWaiting) {
    // "audio/numbers/9" has no clip: slot 2 of this prompt is empty.
    QuestionAnswerAudio::queQuestion("mathAddGame", "3", "9");
    // Slots count from zero in spoken order: the first number, "plus", the second number. Only the
    // first has a clip here.
    EXPECT_TRUE(QuestionAnswerAudio::slots()[0]);
    EXPECT_FALSE(QuestionAnswerAudio::slots()[1]) << "audio/questions/plus has no clip either";
    host_->startRoutine(QuestionAnswerAudio::playQuestion(), "playQuestion");
    EXPECT_EQ(host_->runningRoutineCount(), 0) << "ends at once, never waits on an empty slot";
    tw.stepSeconds(2.0);
    EXPECT_EQ(voiceClips(), std::vector<std::string>{"audio/numbers/3"});
}

TEST_F(VoiceTest, ARunningPromptContinuesWithANewlyQueuedPrompt) {
    QuestionAnswerAudio::queQuestion("multiply", "3", "4");
    host_->startRoutine(QuestionAnswerAudio::playQuestion(), "playQuestion");
    tw.stepSeconds(0.1);
    // At 0.1 s the 0.5 s clip of "3" is still sounding and the routine is waiting for its end. It
    // keeps its place across the new queue call, so it goes on with the second slot of the new
    // prompt: "cat" is heard, "spell-the-word" is not.
    QuestionAnswerAudio::queQuestion("spelling", "cat");
    tw.stepSeconds(2.0);
    EXPECT_EQ(voiceClips(), (std::vector<std::string>{"audio/numbers/3", "audio/spelling/cat"}));
}

TEST_F(VoiceTest, AnUnknownKeyIsLoggedAndSpeaksNothing) {
    QuestionAnswerAudio::queQuestion("spelling", "cat");
    // Keys are case-sensitive. The failed lookup must also drop the "cat" prompt queued just
    // before, or playQuestion would speak the old question.
    QuestionAnswerAudio::queQuestion("Spelling", "dog");
    EXPECT_TRUE(tw.log().contains("no prompt for key 'Spelling'"));
    host_->startRoutine(QuestionAnswerAudio::playQuestion(), "playQuestion");
    // Longer than the 0.6 + 0.5 = 1.1 s the "cat" prompt takes, so any part of it would show up.
    tw.stepSeconds(1.5);
    EXPECT_TRUE(voiceClips().empty()) << "the previous question's prompt is not spoken again";
}

TEST_F(VoiceTest, PraiseAndTryAgainDrawClipsOneToSeven) {
    addFeedbackClips();
    struct Case {
        bool (*play)();
        const char* prefix;
    };
    for (const Case& c :
         {Case{&QuestionAnswerAudio::playPositiveAudio, "audio/positive/positive-"},
          Case{&QuestionAnswerAudio::playNegativeAudio, "audio/negative/negative-"}}) {
        // Without this the second round would count the 300 praise clips of the first as well.
        clearSounds();
        for (int i = 0; i < 300; ++i) ASSERT_TRUE(c.play());
        const auto played = voiceClips();
        std::set<std::string> expected;
        for (int n = 1; n <= 7; ++n) expected.insert(c.prefix + std::to_string(n));
        EXPECT_EQ(played.size(), 300u);
        // Equal sets prove both directions: no number outside 1 to 7 was drawn, and none of the
        // seven was left out over 300 draws.
        EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), expected) << c.prefix;
    }
}

TEST_F(VoiceTest, SpelledLettersAndWords) {
    addClip("audio/letters/C", 0.3f);
    EXPECT_TRUE(QuestionAnswerAudio::playSpellingLetters("C", "letters"));
    EXPECT_TRUE(QuestionAnswerAudio::playSpellingLetters("cat", "word"));
    // "words" is not the mode "word": the call still returns true but starts nothing, so "cat"
    // appears once below. A true result is no proof that a clip was started.
    EXPECT_TRUE(QuestionAnswerAudio::playSpellingLetters("cat", "words"));
    EXPECT_EQ(voiceClips(), (std::vector<std::string>{"audio/letters/C", "audio/spelling/cat"}));
}

TEST_F(VoiceTest, WithoutAVoiceChannelPlayingStopsWithALogLine) {
    tw.world().destroy(*tw.find(kVoiceObject));
    tw.step();
    // The clips exist, so the false result below can only come from the absent channel.
    addFeedbackClips();
    EXPECT_FALSE(QuestionAnswerAudio::playPositiveAudio());
    EXPECT_TRUE(tw.log().contains("QuestionAnswerAudio: no voice channel"));
    QuestionAnswerAudio::queQuestion("spelling", "cat");
    host_->startRoutine(QuestionAnswerAudio::playQuestion(), "playQuestion");
    EXPECT_EQ(host_->runningRoutineCount(), 0);
    // Looks at the whole history, not just the voice object, so a clip started on some other
    // source would fail the test too.
    EXPECT_TRUE(engine::HeadlessMixer::get().history().empty());
}

}  // namespace
