#include "shell/autoplay/Autoplayer.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "shell/AnswerVars.h"
#include "shell/GameDecider.h"
#include "shell/NewTouch.h"
#include "shell/RoutingTable.h"
#include "shell/autoplay/Autoplay.h"

namespace shell {
namespace {

const engine::Collider2D* tapCollider(const NewTouch& touch) {
    const engine::GameObject& o = touch.gameObject();
    const engine::Collider2D* c = nullptr;
    if (colliderFor(touch.currentGame) == ColliderKind::Circle) {
        c = o.getComponent<engine::CircleCollider2D>();
    } else {
        c = o.getComponent<engine::BoxCollider2D>();
    }
    return c && c->enabled() ? c : nullptr;
}

engine::Vec2 screenPointOf(const engine::Collider2D& c) {
    const engine::Vec3 s = engine::Camera::mainView().worldToScreenPoint(c.worldCenter());
    return {s.x, s.y};
}

bool onScreen(engine::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
           p.y <= static_cast<float>(engine::Screen::height());
}

// Menus that stand between questions (the equation games' level menu, the bubble games' score
// screen): the player presses their first button, as a child who wants to go on would.
constexpr const char* kMenuGroups[] = {"menu group"};

const engine::Collider2D* menuButton() {
    for (const char* name : kMenuGroups) {
        engine::GameObject* group = engine::world().find(name);
        if (!group) continue;
        for (std::size_t i = 0; i < group->transform().childCount(); ++i) {
            engine::GameObject& child = group->transform().child(i)->gameObject();
            if (!child.activeInHierarchy()) continue;
            auto* c = child.getComponent<engine::Collider2D>();
            if (c && c->enabled() && onScreen(screenPointOf(*c))) return c;
        }
    }
    return nullptr;
}

int currentAnswer() {
    engine::GameObject* manager = engine::world().find("GameManager");
    AnswerVars* vars = manager ? manager->getComponent<AnswerVars>() : nullptr;
    return vars ? vars->correctAnswer : 0;
}

}  // namespace

void Autoplayer::onEnable() {
    questionListener_ = GameDecider::OnQuestionFired().attach([] { Autoplay::countQuestion(); });
    nextTapAt_ = engine::world().clock().time() + thinkSeconds;
}

void Autoplayer::onDisable() {
    GameDecider::OnQuestionFired().detach(questionListener_);
}

engine::GameObject* Autoplayer::chooseTarget() {
    const int answer = currentAnswer();
    std::vector<engine::GameObject*> rightOnes;
    std::vector<engine::GameObject*> wrongOnes;
    const engine::PointerInput& pointer = engine::PointerInput::get();
    for (NewTouch* touch : engine::world().findObjectsOfType<NewTouch>()) {
        const engine::Collider2D* c = tapCollider(*touch);
        if (!c || !onScreen(screenPointOf(*c))) continue;
        // Only what a press would really reach: a bubble under another one is left for later.
        if (pointer.hitTest(c->worldCenter().xy()) != &touch->gameObject()) continue;
        (touch->answerNumber == answer ? rightOnes : wrongOnes).push_back(&touch->gameObject());
    }
    auto pick = [this](const std::vector<engine::GameObject*>& from) {
        std::uniform_int_distribution<std::size_t> d(0, from.size() - 1);
        return from[d(choices_)];
    };
    // Now and then a wrong answer first.
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    if (!wrongOnes.empty() && chance(choices_) < wrongChance) return pick(wrongOnes);
    return rightOnes.empty() ? nullptr : pick(rightOnes);
}

void Autoplayer::update() {
    engine::PointerInput& pointer = engine::PointerInput::get();
    if (phase_ == Phase::Pressed) {
        // The press went in this frame's input step: count it if it reached the target (its
        // game may already have removed it), then let go.
        if (target_.get() && pointer.pressedObject() == target_.get()) {
            Autoplay::countAnswer(targetRight_);
        }
        target_.reset();
        pointer.release(pointer.screenPosition());
        phase_ = Phase::Thinking;
        return;
    }
    const double now = engine::world().clock().time();
    if (now >= nextCountAt_) {
        // Soak runs check that the scene does not grow without bound.
        engine::Log::write("autoplay: " + std::to_string(engine::world().objectCount()) +
                           " objects");
        nextCountAt_ = now + kCountEverySeconds;
    }
    if (now < nextTapAt_ || pointer.isDown()) return;
    nextTapAt_ = now + thinkSeconds;
    if (engine::GameObject* target = chooseTarget()) {
        const NewTouch& touch = *target->getComponent<NewTouch>();
        targetRight_ = touch.answerNumber == currentAnswer();
        target_ = target->ref();
        pointer.press(screenPointOf(*tapCollider(touch)));
        phase_ = Phase::Pressed;
    } else if (const engine::Collider2D* button = menuButton()) {
        // A menu press is no answer: nothing is counted for it.
        target_.reset();
        pointer.press(screenPointOf(*button));
        phase_ = Phase::Pressed;
    }
}

}  // namespace shell
