#pragma once
// The mechanism of the six bubble games (EvenNumberGame, OddNumberGame, NegativeNumberGame,
// PositiveNumberGame, GreaterNumberGame, LessNumberGame); each class is this with one row of
// BubbleVariant.h. One component of each sits on "GameManager" beside NumberScore, the
// counters the six share.
//
// A bubble question: SetupQuestion hides "gameboard", shows the question line, speaks the
// prompt, puts the bubble machine at (9, 2) and the "Popped : " and "Lives : " labels under the
// question parent "bobble group", and starts two timed routines on this component:
//   - the number stream (startBooble): a number bubble every kNumberWait seconds; the
//     twentieth ends the question;
//   - the effect stream (startBoobleEffect): an effect bubble every kEffectWait seconds.
// A number bubble grows from nothing (kGrowTime) while it flies to a random point left of the
// machine and higher (kLaunchX, kLaunchY, kNumberLaunchTime), then drifts to kDriftToX
// (kNumberDriftTime) and is removed. An effect bubble, kEffectScale of the size, flies the same
// path in kEffectLaunchTime and kEffectDriftTime. Each leg is a move tween whose completion is
// called by name on this object: completeQuarv<S>, completeQuarv<S>Fx, completeDelete<S>,
// completeDelete<S>Fx, where <S> is the row's suffix ("Even", "Odd", ...).
//
// Taps reach spinCorrect (a good bubble: splat, popped count + 1) and wrongAnswer (a bad one:
// shake, a life lost; no life left is game over) through NewTouch. The counters carry over
// from one bubble question to the next and are reset only at game over. A question ends at its
// twentieth number bubble or at game over; what follows depends on the mode:
//   single category (2): every third ended bubble question of the six games sends
//     "QUESTIONOVER" with the ad points; after a twentieth bubble the next question comes 5 s
//     later, after a game over when the score screen's Play Again button is pressed;
//   play-all (0, 13): every end shows the score screen for 5 s and sends 1.0.
//
// Bubbles are named by tickets: the question's serial number times kSlots plus the bubble's
// index in its question. NewTouch::numberBtn and the completions' argument carry the ticket, so
// a tap or a completion always acts on its own bubble, even after a later set-up has made new
// slots. A set-up first stops the game's earlier streams; an earlier question that had not
// ended by then is removed (it could never end by itself).
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/numbers/bubbles/BubbleVariant.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Value.h"
#include "platform/render/SpriteList.h"
#include "shell/QuestionGame.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace games {

class NumberScore;

class BubbleGame : public shell::QuestionGame {
  public:
    static constexpr std::size_t kSlots = 100;
    static constexpr int kNumberBubbles = 20;
    static constexpr int kStartLives = 3;
    static constexpr engine::Vec3 kMachinePosition{9, 2, 0};
    static constexpr int kMachineOrder = 1;
    static constexpr engine::Vec3 kPoppedLabelPosition{1.6f, 1.6f, 0};
    static constexpr engine::Vec3 kLivesLabelPosition{6.5f, 1.6f, 0};
    static constexpr engine::Vec3 kPopupPosition{5.01f, 3.5f, 0};
    static constexpr engine::Vec3 kPlayAgainPosition{5.01f, 2.5f, -0.1f};
    static constexpr float kClosingWait = 5.0f;

    // A whole-number range of seconds or values, lower bound included, upper excluded.
    struct IntRange {
        int from;
        int to;
    };
    // A closed range of world units.
    struct FloatRange {
        float from;
        float to;
    };
    static constexpr IntRange kThreshold{10, 40};
    static constexpr IntRange kNumberWait{3, 5};  // 3 or 4 s between number bubbles
    static constexpr IntRange kEffectWait{2, 3};  // 2 s between effect bubbles
    // Where the first leg of a flight ends: 0.35 to 4 units left of the machine, up to 4 higher.
    static constexpr FloatRange kLaunchX{5.0f, 8.65f};
    static constexpr FloatRange kLaunchY{2.0f, 6.0f};
    static constexpr FloatRange kDriftY{0.0f, 6.0f};
    static constexpr float kDriftToX = -5.0f;
    static constexpr float kGrowTime = 5.0f;
    static constexpr float kNumberLaunchTime = 8.0f;
    static constexpr float kNumberDriftTime = 30.0f;
    static constexpr float kEffectLaunchTime = 5.0f;
    static constexpr float kEffectDriftTime = 20.0f;
    static constexpr float kEffectScale = 0.5f;
    // How much nearer each number bubble of a question starts than the one before.
    static constexpr float kBubbleDepthStep = 0.001f;
    // The numbers' red, deep enough to read on the pale bubble (contrast above 4.5:1).
    static constexpr engine::Color kNumberRed{0.6f, 0.0f, 0.0f, 1.0f};

    // --- values the scene sets -------------------------------------------------------------
    // 0: the bubble machine's picture. 1 (optional): the effect bubbles' picture; without it
    // they show the template's own picture.
    engine::SpriteList spriteList;
    // Template names. bobblePrefabs: both kinds of bubble (a SpriteRenderer and a
    // CircleCollider2D on the root, whose colour is also the splat's, and a TextLabel on the
    // root or a child); textPrefab: the counter labels (a TextLabel on the root); bobbleScreen:
    // the score pop-up and rectPrefabs: the Play Again button (each with a TextLabel on itself
    // or a child; the button also with a 2D collider).
    std::string bobblePrefabs;
    std::string textPrefab;
    std::string bobbleScreen;
    std::string rectPrefabs;

    std::string_view className() const override { return variant_.className; }
    const BubbleVariant& variant() const { return variant_; }

    // Builds a bubble question and starts both streams. Stops at the first missing scene value
    // or service, with a log line.
    void SetupQuestion() override;

    using QuestionGame::spinCorrect;
    using QuestionGame::wrongAnswer;
    // A good bubble was tapped (its collider already off); the argument is its ticket.
    void spinCorrect(int btnNumber) override;
    // A bad bubble was tapped (its collider already off, the try-again voice and wrong sound
    // played); the argument is its ticket.
    void wrongAnswer(int btnNumber) override;

    // The two streams of the current question; only SetupQuestion starts them.
    engine::Routine startBooble();
    engine::Routine startBoobleEffect();
    // The closing wait: 5 s later shows the board again, removes the ended question (and the
    // score screen in play-all mode) and asks the next question.
    void delayedDestroyObjects();
    // The Play Again button was pressed: removes the score screen, then destroyObjects.
    void playAgainEvent();
    // Shows the board again, removes the ended question if it is still there and asks the next
    // question at once.
    void destroyObjects();

    // Flight completions (also reachable by their names with the row's suffix); the argument
    // is the bubble's ticket.
    void completeQuarv(const engine::Value& params);
    void completeQuarvFx(const engine::Value& params);
    void completeDelete(const engine::Value& params);
    void completeDeleteFx(const engine::Value& params);

    // The names the completions are registered under.
    const std::string& completeQuarvName() const { return quarvName_; }
    const std::string& completeQuarvFxName() const { return quarvFxName_; }
    const std::string& completeDeleteName() const { return deleteName_; }
    const std::string& completeDeleteFxName() const { return deleteFxName_; }

    // --- the current question, read only -------------------------------------------------------
    bool timerBool() const { return timerBool_; }
    int numBobbles() const;
    int numBobblesFx() const;
    // The threshold N of GreaterNumberGame and LessNumberGame (0 before the first set-up).
    int numberOne() const { return numberOne_; }
    // The number bubble / effect bubble at an index of the current question, or nullptr.
    engine::GameObject* bobble(int index) const;
    engine::GameObject* bobbleFx(int index) const;
    engine::GameObject* bobbleGroup() const;
    // The score screen this game made last, while it is there.
    engine::GameObject* menuGroup() const { return menuGroup_.get(); }
    engine::GameObject* playAgainButton() const { return playAgain_.get(); }

    // The ticket of bubble `index` of the question with this serial number.
    static int ticketOf(int serial, int index) { return serial * static_cast<int>(kSlots) + index; }

  protected:
    explicit BubbleGame(const BubbleVariant& variant);
    // Every bubble question of this game and its score screen.
    void clearQuestion() override;

  private:
    // One bubble question: its slots, counts and objects.
    struct Question {
        int serial = 0;
        std::array<engine::Ref<engine::GameObject>, kSlots> bobbles{};
        std::array<engine::Ref<engine::GameObject>, kSlots> bobblesFx{};
        int numBobbles = 0;
        int numBobblesFx = 0;
        engine::Ref<engine::GameObject> bobbleGroup;
        engine::Ref<engine::GameObject> musicBox;
        engine::Ref<engine::GameObject> scorePopped;
        engine::Ref<engine::GameObject> lives;
        bool ended = false;
    };

    std::string questionLine() const;
    // A counter label under the question's parent, or empty when the template is unusable.
    engine::Ref<engine::GameObject> makeLabel(Question& q, engine::Vec3 position,
                                              const std::string& text);
    // A stream of the current question: `blow` after each wait drawn from `waits`, until
    // timerBool is off or a bubble cannot be blown.
    engine::Routine stream(IntRange waits, bool (BubbleGame::*blow)(Question&));
    bool blowNumberBubble(Question& q);
    bool blowEffectBubble(Question& q);
    // One bubble of either kind; false (with a log line where it is a fault) when none came.
    bool blowBubble(Question& q, bool effect);
    // The first leg of a flight, and the drift that follows it.
    void launch(engine::GameObject& bubble, const std::string& onComplete, int ticket, float time);
    void drift(engine::GameObject& bubble, const std::string& onComplete, int ticket, float time);
    void twentiethBubbleEnd(Question& q);
    void gameOver(Question& q);
    void showScore(Question& q);
    void stopStreams();
    void freezeBubbles(const Question& q);
    // The question and slot a ticket names, while that question is known; else nullptr.
    Question* questionOf(int ticket) const;
    engine::GameObject* bubbleOf(int ticket, bool effect) const;
    static int ticketFrom(const engine::Value& params);
    bool readCategory(int& category) const;

    const BubbleVariant& variant_;
    std::string quarvName_;
    std::string quarvFxName_;
    std::string deleteName_;
    std::string deleteFxName_;

    engine::Ref<engine::GameObject> gameboard_;
    engine::Ref<NumberScore> numScore_;
    bool timerBool_ = true;
    int numberOne_ = 0;
    engine::Ref<engine::GameObject> menuGroup_;
    engine::Ref<engine::GameObject> playAgain_;
    engine::Ref<engine::GameObject> bubblePopup_;

    // The current question is the last; earlier ones stay known while their group exists.
    std::vector<std::shared_ptr<Question>> questions_;
    int nextSerial_ = 1;
    // The question parent of the question that ended last, for the clean-ups.
    engine::Ref<engine::GameObject> endedGroup_;
};

}  // namespace games
