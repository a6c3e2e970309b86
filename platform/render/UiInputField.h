#pragma once
// A one-line text entry of the UI overlay. A pointer press on it gives it the focus (one field
// has the focus at a time); a press elsewhere that is still held at the frame's update,
// disabling the field or destroying it takes the focus away. The backend hands typed characters,
// backspace and the Return key to the focused field (typeText, backspace, submit); Return calls the
// field's onSubmit, as a confirm button beside it would. At most characterLimit() characters are
// kept (0: no limit); characters are UTF-8 code points, and control characters are ignored.
//
// The text shows in a UiText: textComponent() if one was set, else a child "Text" made at
// creation, left-aligned inside the field's UiRect. A text wider than the field shows only its
// end, so it never runs past the field; text() stays whole. It is hit like a UiButton (a collider
// of its own, else a fitted BoxCollider2D).
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/UiHitArea.h"

namespace engine {

class UiText;

class UiInputField : public Component {
  public:
    const std::string& text() const { return text_; }
    // Cut to the character limit; shown at once.
    void setText(std::string text);
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    UiText* textComponent() const;
    void setTextComponent(UiText* label);

    bool isFocused() const;
    void focus();
    void blur();

    // The field that has the focus, or null.
    static UiInputField* focused();
    // Typed text and backspace, for the focused field; nothing happens without one.
    static void typeText(std::string_view utf8);
    static void backspace();
    // The Return key, for the focused field: calls its onSubmit, if set.
    static void submit();

    // What Return in the field does (the operation of the form's confirm control).
    std::function<void()> onSubmit;

    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    void onPointerDown() override;

  private:
    void append(std::string_view utf8);
    void eraseLast();
    void show();

    std::string text_;
    int characterLimit_ = 0;
    Ref<UiText> display_;
    UiHitArea hitArea_;
    bool wasDown_ = false;
};

}  // namespace engine
