#include "shell/autoplay/Autoplayer.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessMemory.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiRect.h"
#include "shell/AnswerVars.h"
#include "shell/GameDecider.h"
#include "shell/NewTouch.h"
#include "shell/QuestionGame.h"
#include "shell/RoutingTable.h"
#include "shell/autoplay/Autoplay.h"
#include "shell/menus/SceneObjects.h"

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

engine::Vec2 toScreen(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::mainView().worldToScreenPoint(world);
    return {s.x, s.y};
}

bool onScreen(engine::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
           p.y <= static_cast<float>(engine::Screen::height());
}

// Menus that stand between questions (the equation games' level menu, the bubble games' score
// screen): the player presses their first button, as a child who wants to go on would.
constexpr const char* kMenuGroups[] = {"menu group"};

engine::GameObject* menuButton() {
    for (const char* name : kMenuGroups) {
        engine::GameObject* group = engine::world().find(name);
        if (!group) continue;
        for (std::size_t i = 0; i < group->transform().childCount(); ++i) {
            engine::GameObject& child = group->transform().child(i)->gameObject();
            if (!child.activeInHierarchy()) continue;
            auto* c = child.getComponent<engine::Collider2D>();
            if (c && c->enabled() && onScreen(toScreen(Autoplayer::drawnCentre(child)))) {
                return &child;
            }
        }
    }
    return nullptr;
}

AnswerVars* answerVars() {
    engine::GameObject* manager = engine::world().find(objects::kGameManager);
    return manager ? manager->getComponent<AnswerVars>() : nullptr;
}

// The aimed object, or a part of it (a collider on a child of the piece a game named).
bool isPartOf(const engine::GameObject* reached, const engine::GameObject& aimed) {
    for (const engine::Transform* t = reached ? &reached->transform() : nullptr; t;
         t = t->parent()) {
        if (&t->gameObject() == &aimed) return true;
    }
    return false;
}

std::string nameOf(const engine::GameObject* o) {
    return o ? "'" + o->name() + "'" : std::string("nothing");
}

}  // namespace

engine::Vec3 Autoplayer::drawnCentre(const engine::GameObject& object) {
    const auto drawn = [](const engine::Component* c) { return c && c->enabled(); };
    if (auto* s = object.getComponent<engine::SpriteRenderer>(); drawn(s) && s->sprite()) {
        return s->bounds().center();
    }
    if (auto* l = object.getComponent<engine::TextLabel>(); drawn(l)) return l->bounds().center();
    if (auto* r = object.getComponent<engine::UiRect>()) return r->bounds().center();
    if (auto* s = object.getComponentInChildren<engine::SpriteRenderer>();
        drawn(s) && s->sprite()) {
        return s->bounds().center();
    }
    if (auto* l = object.getComponentInChildren<engine::TextLabel>(); drawn(l)) {
        return l->bounds().center();
    }
    if (auto* c = object.getComponent<engine::Collider2D>()) return c->worldCenter();
    return object.transform().position();
}

engine::Vec2 Autoplayer::screenPointOf(const engine::GameObject& object) {
    return toScreen(drawnCentre(object));
}

bool Autoplayer::drawnOnScreen(const engine::GameObject& object) {
    return onScreen(screenPointOf(object));
}

void Autoplayer::onEnable() {
    questionListener_ = GameDecider::OnQuestionFired().attach([] { Autoplay::countQuestion(); });
    nextTapAt_ = engine::world().clock().time() + thinkSeconds;
}

void Autoplayer::onDisable() {
    GameDecider::OnQuestionFired().detach(questionListener_);
}

std::vector<ChildMove> Autoplayer::possibleMoves() {
    std::vector<ChildMove> moves;
    const auto usable = [](const ChildMove& m) {
        const engine::GameObject* o = m.object.get();
        return o && o->activeInHierarchy() && !o->isPendingDestroy() &&
               onScreen(toScreen(drawnCentre(*o)));
    };
    if (engine::GameObject* manager = engine::world().find(objects::kGameManager)) {
        for (QuestionGame* game : manager->getComponents<QuestionGame>()) {
            for (ChildMove& m : game->childMoves()) {
                if (usable(m)) moves.push_back(std::move(m));
            }
        }
    }
    if (!moves.empty()) return moves;

    const AnswerVars* vars = answerVars();
    const int answer = vars ? vars->correctAnswer : 0;
    const engine::PointerInput& pointer = engine::PointerInput::get();
    for (NewTouch* touch : engine::world().findObjectsOfType<NewTouch>()) {
        engine::GameObject& o = touch->gameObject();
        if (!tapCollider(*touch) || o.isPendingDestroy()) continue;
        const engine::Vec3 centre = drawnCentre(o);
        if (!onScreen(toScreen(centre))) continue;
        // Answers drawn over one another are left until they part, as a child would wait; what
        // is not an answer is no reason to wait, so a press it swallows shows in the log.
        const engine::GameObject* hit = pointer.hitTest(centre.xy());
        if (hit && hit != &o && hit->getComponent<NewTouch>()) continue;
        moves.push_back(ChildMove::tap(o, touch->answerNumber == answer));
    }
    return moves;
}

bool Autoplayer::pickMove(ChildMove& move) {
    std::vector<ChildMove> right;
    std::vector<ChildMove> wrong;
    for (ChildMove& m : possibleMoves()) (m.right ? right : wrong).push_back(std::move(m));
    const auto pick = [this](const std::vector<ChildMove>& from) {
        std::uniform_int_distribution<std::size_t> d(0, from.size() - 1);
        return from[d(choices_)];
    };
    // Now and then a wrong answer first.
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    if (!wrong.empty() && chance(choices_) < wrongChance) {
        move = pick(wrong);
        return true;
    }
    if (right.empty()) return false;
    move = pick(right);
    return true;
}

void Autoplayer::press(const ChildMove& move, bool counts) {
    move_ = move;
    counts_ = counts;
    pressedAt_ = toScreen(drawnCentre(*move.object.get()));
    engine::PointerInput::get().press(pressedAt_);
    phase_ = Phase::Pressed;
}

void Autoplayer::checkPress() {
    // The press went in at this frame's input step. Its object may have been removed by its own
    // handler since (a popped bubble): a press that reached it leaves the pointer on it.
    const engine::GameObject* reached = engine::PointerInput::get().pressedObject();
    const engine::GameObject* aimed = move_.object.get();
    const NewTouch* other = reached ? reached->getComponent<NewTouch>() : nullptr;
    if (aimed && isPartOf(reached, *aimed)) {
        if (counts_) Autoplay::countAnswer(move_.right);
    } else if (aimed && other && counts_ && move_.kind == ChildMove::Kind::Tap) {
        // Another answer floated over the aimed one between the look and the tap (bubbles and
        // balloons move): the child has answered with that one.
        const AnswerVars* vars = answerVars();
        Autoplay::countAnswer(vars && other->answerNumber == vars->correctAnswer);
    } else if (aimed && reached && reached->isPendingDestroy()) {
        // What floated over was removed in the same frame (a bubble at the end of its flight):
        // the tap met something on its way out, no fault of the game.
    } else if (aimed) {
        engine::Log::write("autoplay: a press on " + nameOf(aimed) + " reached " + nameOf(reached));
    }
}

void Autoplayer::update() {
    engine::PointerInput& pointer = engine::PointerInput::get();
    if (phase_ == Phase::Pressed) {
        checkPress();
        if (move_.kind == ChildMove::Kind::Drag) {
            phase_ = Phase::Dragging;
            dragStep_ = 0;
        } else {
            pointer.release(pressedAt_);
            phase_ = Phase::Thinking;
            move_ = {};
        }
        return;
    }
    if (phase_ == Phase::Dragging) {
        const engine::Vec2 to = toScreen({move_.to.x, move_.to.y, 0});
        const int frames = dragFrames > 0 ? dragFrames : 1;
        ++dragStep_;
        if (dragStep_ < frames) {
            const float t = static_cast<float>(dragStep_) / static_cast<float>(frames);
            pointer.moveTo(pressedAt_ + (to - pressedAt_) * t);
        } else {
            pointer.moveTo(to);
            pointer.release(to);
            phase_ = Phase::Thinking;
            move_ = {};
        }
        return;
    }

    const double now = engine::world().clock().time();
    if (now >= nextCountAt_) {
        // Soak runs check that the scene does not grow without bound.
        engine::Log::write("autoplay: " + std::to_string(engine::world().objectCount()) +
                           " objects");
        engine::Log::write("autoplay: " + std::to_string(engine::ProcessMemory::residentKiB()) +
                           " KiB resident");
        nextCountAt_ = now + kCountEverySeconds;
    }
    if (now < nextTapAt_ || pointer.isDown()) return;
    nextTapAt_ = now + thinkSeconds;
    ChildMove move;
    if (pickMove(move)) {
        press(move, true);
    } else if (engine::GameObject* button = menuButton()) {
        // A menu press is no answer: nothing is counted for it.
        press(ChildMove::tap(*button, true), false);
    }
}

}  // namespace shell
