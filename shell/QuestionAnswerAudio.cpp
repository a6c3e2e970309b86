/*
 * Speaks through one audio source shared by the whole class, with all clips and the channel held
 * in a single static state. awake records the channel, queQuestion turns a key into loaded clips
 * in the slots, and the routine from playQuestion walks those slots. The one-clip operations load
 * a clip and put it on the same channel, replacing whatever it was playing. The slots must be
 * filled before the routine starts, since it ends at once on an empty first slot.
 */
#include "shell/QuestionAnswerAudio.h"

#include <string>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "shell/PromptTable.h"

namespace shell {
namespace {

using Clip = QuestionAnswerAudio::Clip;

// The clips are shared pointers, so each one stored here stays loaded until it is replaced or
// reset. countingNumber is shared by the spelling, number and letter operations.
struct VoiceState {
    engine::Ref<engine::AudioSource> audioPlayer;
    std::array<Clip, QuestionAnswerAudio::kSlotCount> slots;
    Clip positive;
    Clip negative;
    Clip countingNumber;
    Clip contractionStringWord;
};

VoiceState& state() {
    static VoiceState s;
    return s;
}

Clip load(const std::string& path) {
    return engine::AudioClips::load(path);
}

// Puts the clip on the voice channel and plays it; false without a channel.
bool playOnChannel(const Clip& clip) {
    engine::AudioSource* source = state().audioPlayer.get();
    if (!source) {
        engine::Log::write("QuestionAnswerAudio: no voice channel");
        return false;
    }
    source->setClip(clip);
    source->play();
    return true;
}

// Praise and try-again clips are numbered 1 to 7.
constexpr int kFirstFeedbackClip = 1;
// One past the last clip: the upper bound of the range is exclusive, so 8 gives 7 at most.
constexpr int kFeedbackClipsEnd = 8;

// The position k belongs to the routine and is not rewound by a new prompt: if the slots are
// refilled while slot 1 is waiting, the next clip played is the new slot 2.
engine::Routine promptRoutine() {
    for (std::size_t k = 0; k < QuestionAnswerAudio::kSlotCount; ++k) {
        // Slots are read at each step: a new prompt queued while this waits takes over.
        const Clip clip = state().slots[k];
        if (!clip) co_return;
        if (!playOnChannel(clip)) co_return;
        // Looks ahead before waiting, so the routine ends when the last clip starts, not when it
        // finishes. The index test comes first to keep slots[5] from being read.
        if (k + 1 == QuestionAnswerAudio::kSlotCount || !state().slots[k + 1]) co_return;
        // Waits by clip length without asking the channel. If praise is played meanwhile, the next
        // slot still replaces it when the time is up.
        co_await engine::WaitSeconds{clip->length()};
    }
}

}  // namespace

void QuestionAnswerAudio::awake() {
    auto* source = gameObject().getComponent<engine::AudioSource>();
    if (!source)
        engine::Log::write("QuestionAnswerAudio: '" + gameObject().name() +
                           "' has no audio source");
    // Recorded even when no source was found, so such a component clears an earlier channel and
    // later plays return false.
    state().audioPlayer = engine::refTo(source);
}

void QuestionAnswerAudio::queQuestion(std::string_view questionType, std::string_view objectType,
                                      std::string_view objectType2) {
    const auto paths = promptPaths(questionType, objectType, objectType2);
    auto& slots = state().slots;
    if (!paths) {
        // Silence rather than the previous question's prompt spoken again.
        engine::Log::write("QuestionAnswerAudio: no prompt for key '" + std::string(questionType) +
                           "'; the prompt is empty");
        slots.fill(nullptr);
        return;
    }
    for (std::size_t i = 0; i < paths->size(); ++i) {
        slots[i] = (*paths)[i].empty() ? nullptr : load((*paths)[i]);
    }
    // The table supplies four paths for slots 0 to 3; the fifth has no recipe and is emptied here.
    slots[kSlotCount - 1] = nullptr;
}

engine::Routine QuestionAnswerAudio::playQuestion() {
    return promptRoutine();
}

bool QuestionAnswerAudio::playPositiveAudio() {
    const int n = engine::Random::range(kFirstFeedbackClip, kFeedbackClipsEnd);
    // Loaded before the channel is tested, so the stored clip changes even when the call returns
    // false.
    state().positive = load("audio/positive/positive-" + std::to_string(n));
    return playOnChannel(state().positive);
}

bool QuestionAnswerAudio::playNegativeAudio() {
    const int n = engine::Random::range(kFirstFeedbackClip, kFeedbackClipsEnd);
    state().negative = load("audio/negative/negative-" + std::to_string(n));
    return playOnChannel(state().negative);
}

bool QuestionAnswerAudio::playSpellingLetters(std::string_view LetterString,
                                              std::string_view typeString) {
    std::string path;
    if (typeString == "letters") {
        path = "audio/letters/" + std::string(LetterString);
    } else if (typeString == "word") {
        path = "audio/spelling/" + std::string(LetterString);
    } else {
        // Returns true although nothing is played, because false is kept for a missing channel.
        return true;
    }
    state().countingNumber = load(path);
    return playOnChannel(state().countingNumber);
}

bool QuestionAnswerAudio::playCountNumber(std::string_view numberString) {
    state().countingNumber = load("audio/numbers/" + std::string(numberString));
    return playOnChannel(state().countingNumber);
}

bool QuestionAnswerAudio::playCounLetters(std::string_view LetterString) {
    state().countingNumber = load("audio/letters/" + std::string(LetterString));
    return playOnChannel(state().countingNumber);
}

// Writes the slots directly without the prompt table and leaves the fifth untouched. "3", "plus"
// and "4" give the same four paths as the "mathAddGame" row.
void QuestionAnswerAudio::queAddSubtractQuestion(std::string_view que1, std::string_view que2,
                                                 std::string_view que3) {
    auto& slots = state().slots;
    slots[0] = load("audio/numbers/" + std::string(que1));
    slots[1] = load("audio/questions/" + std::string(que2));
    slots[2] = load("audio/numbers/" + std::string(que3));
    slots[3] = load("audio/questions/equals");
}

bool QuestionAnswerAudio::contractionWords(std::string_view wordString) {
    engine::Log::write(wordString);
    state().contractionStringWord = load("audio/contractions/" + std::string(wordString));
    return playOnChannel(state().contractionStringWord);
}

// A reference to the live slots, so its content changes with the next queued prompt; copy it to
// keep a snapshot.
const std::array<Clip, QuestionAnswerAudio::kSlotCount>& QuestionAnswerAudio::slots() {
    return state().slots;
}

engine::AudioSource* QuestionAnswerAudio::audioPlayer() {
    return state().audioPlayer.get();
}

// Forgets the recorded channel as well, so the play operations return false until another
// component awakes.
void QuestionAnswerAudio::reset() {
    state() = VoiceState{};
}

}  // namespace shell
