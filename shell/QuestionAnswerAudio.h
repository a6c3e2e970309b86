#pragma once
// The voice channel of the game scene: spoken prompts, praise and try-again voices, and the
// spelling game's letters and words, all on the audio source of the object that carries this
// component. Every operation is class-level, so games, NewTouch and buttons reach it without a
// reference; the last component created records its audio source as the channel.
//
// A game queues its prompt with queQuestion (a prompt key and up to two values, PromptTable.h)
// and starts playQuestion's routine on its own component:
//
//   QuestionAnswerAudio::queQuestion("multiply", "3", "4");
//   startRoutine(QuestionAnswerAudio::playQuestion(), "playQuestion");
//
// The routine plays the five prompt slots back to back, waiting exactly each clip's length, and
// ends at the first empty slot. It reads the slots at each step, so a queQuestion while it waits
// makes it continue with the new prompt. A new clip on the channel replaces the one playing.
//
// The play operations return false when no channel is recorded (the scene has no voice
// object); a caller stops there.
#include <array>
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace shell {

class QuestionAnswerAudio : public engine::Component {
  public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    static constexpr std::size_t kSlotCount = 5;

    void awake() override;

    // Fills the prompt slots for the key; slots the key leaves out are emptied. A key in no row
    // empties every slot with one log line naming it. Plays nothing.
    static void queQuestion(std::string_view questionType, std::string_view objectType = {},
                            std::string_view objectType2 = {});
    // The routine that plays the slots; start it on the calling component.
    static engine::Routine playQuestion();
    // One of the seven praise / try-again clips, drawn anew each time.
    static bool playPositiveAudio();
    static bool playNegativeAudio();
    // typeString "letters": "audio/letters/" + LetterString; "word": "audio/spelling/" +
    // LetterString; any other type plays nothing.
    static bool playSpellingLetters(std::string_view LetterString, std::string_view typeString);

    // Operations kept for content that may use them.
    static bool playCountNumber(std::string_view numberString);
    static bool playCounLetters(std::string_view LetterString);
    static void queAddSubtractQuestion(std::string_view que1, std::string_view que2,
                                       std::string_view que3);
    static bool contractionWords(std::string_view wordString);

    // The prompt slots as they stand (tests and the replay button).
    static const std::array<Clip, kSlotCount>& slots();
    static engine::AudioSource* audioPlayer();
    // Empties the slots and the last-loaded clips (tests).
    static void reset();
};

}  // namespace shell
