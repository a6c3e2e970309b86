/*
 * Puts question text into a text label and shrinks its font when the line comes out too wide.
 * awake records the label and its component in two function-local statics, and the static calls
 * work from those. While no label is recorded, setQuestionText logs that and returns false.
 */
#include "shell/QuestionManager.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/render/TextLabel.h"

namespace shell {
namespace {

engine::Ref<engine::TextLabel>& tmp() {
    static engine::Ref<engine::TextLabel> widget;
    return widget;
}

engine::Ref<QuestionManager>& owner() {
    static engine::Ref<QuestionManager> manager;
    return manager;
}

}  // namespace

void QuestionManager::awake() {
    auto* widget = gameObject().getComponent<engine::TextLabel>();
    tmp() = engine::refTo(widget);
    owner() = engine::refTo(this);
    if (!widget) {
        engine::Log::write("QuestionManager: '" + gameObject().name() + "' has no text widget");
        return;
    }
    fontSize_ = widget->fontSize();
    widget->setText("");
}

bool QuestionManager::setQuestionText(std::string_view question) {
    engine::TextLabel* widget = tmp().get();
    if (!widget) {
        engine::Log::write("QuestionManager: no question line");
        return false;
    }
    engine::Log::write("Question line " + widget->gameObject().name());
    widget->setText(std::string(question));
    if (const QuestionManager* manager = owner().get();
        manager && manager->maxWidth > 0.0f && &manager->gameObject() == &widget->gameObject()) {
        // The starting size goes back on first, so the width is measured unshrunk and one long
        // question leaves no small font for the next. With size 40, limit 300 and width 400, the
        // size becomes 30.
        widget->setFontSize(manager->fontSize_);
        const float width = widget->width();
        if (width > manager->maxWidth) {
            widget->setFontSize(manager->fontSize_ * manager->maxWidth / width);
        }
    }
    return true;
}

engine::TextLabel* QuestionManager::questionLine() {
    return tmp().get();
}

}  // namespace shell
