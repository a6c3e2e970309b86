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

}  // namespace

void QuestionManager::awake() {
    auto* widget = gameObject().getComponent<engine::TextLabel>();
    tmp() = engine::refTo(widget);
    if (!widget) {
        engine::Log::write("QuestionManager: '" + gameObject().name() + "' has no text widget");
        return;
    }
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
    return true;
}

engine::TextLabel* QuestionManager::questionLine() {
    return tmp().get();
}

}  // namespace shell
