/*
 * Holds the text, limit and focus of input fields and shows the text through a UiText. One shared
 * slot names the focused field; the static entry points look there and pass typed input on to it.
 * setText, append and eraseLast end in show, which may cut what is displayed but leaves text_
 * whole. awake prepares the hit area and the label, and update refits the area and drops the focus
 * after a press elsewhere.
 */
#include "platform/render/UiInputField.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace engine {
namespace {

// One slot for the whole program: giving a field the focus takes it from the previous one without
// telling it.
Ref<UiInputField>& focusSlot() {
    static Ref<UiInputField> slot;
    return slot;
}

// UTF-8 continuation bytes have 10 as their top bits: 0xA9 is one, while 0xC3 starts a character.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

std::size_t codePointCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if (!isContinuation(c)) ++n;
    }
    return n;
}

// The first `count` code points of s.
std::string firstCodePoints(const std::string& s, std::size_t count) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            // The cut falls on the first byte of the next character, so none is split: C3 A9 21
            // with count 1 is cut at index 2.
            if (n == count) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

constexpr float kPadding = 10.0f;

}  // namespace

void UiInputField::setText(std::string text) {
    text_ = characterLimit_ > 0 ? firstCodePoints(text, static_cast<std::size_t>(characterLimit_))
                                : std::move(text);
    show();
}

void UiInputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Passes a copy of the present text through setText, which shortens it to the new limit.
    setText(text_);
}

UiText* UiInputField::textComponent() const {
    return display_.get();
}

void UiInputField::setTextComponent(UiText* label) {
    display_ = refTo(label);
    show();
}

bool UiInputField::isFocused() const {
    return focusSlot().get() == this;
}

void UiInputField::focus() {
    focusSlot() = refTo(this);
}

void UiInputField::blur() {
    // Only the holder empties the slot, so disabling another field leaves the focus where it is.
    if (isFocused()) focusSlot().reset();
}

UiInputField* UiInputField::focused() {
    return focusSlot().get();
}

void UiInputField::typeText(std::string_view utf8) {
    if (UiInputField* f = focused(); f && f->isActiveAndEnabled()) f->append(utf8);
}

void UiInputField::backspace() {
    if (UiInputField* f = focused(); f && f->isActiveAndEnabled()) f->eraseLast();
}

void UiInputField::submit() {
    UiInputField* f = focused();
    if (!f || !f->isActiveAndEnabled() || !f->onSubmit) return;
    // A copy: the operation may hide or destroy the field, and its onSubmit with it.
    const std::function<void()> operation = f->onSubmit;
    operation();
}

void UiInputField::append(std::string_view utf8) {
    std::string add;
    for (unsigned char c : utf8) {
        // Bytes of multi-byte characters are 0x80 or more and pass; line breaks, tabs and DEL do
        // not.
        if (c >= 0x20 && c != 0x7F) add += static_cast<char>(c);
    }
    std::string next = text_ + add;
    if (characterLimit_ > 0 && codePointCount(next) > static_cast<std::size_t>(characterLimit_)) {
        next = firstCodePoints(next, static_cast<std::size_t>(characterLimit_));
    }
    text_ = std::move(next);
    show();
}

void UiInputField::eraseLast() {
    if (text_.empty()) return;
    // Steps back to the character's first byte: in 61 C3 A9, i goes from 2 to 1 and 61 is left.
    std::size_t i = text_.size() - 1;
    while (i > 0 && isContinuation(static_cast<unsigned char>(text_[i]))) --i;
    text_.erase(i);
    show();
}

void UiInputField::show() {
    UiText* label = display_.get();
    if (!label) return;
    label->setText(text_);
    // Never past the field: when the text is wider than the room inside the rectangle (its width
    // less the label's inset at both ends), the field shows the end of it, where the typing is.
    const UiRect* rect = gameObject().getComponent<UiRect>();
    // The inset compares the label's position with the rectangle's corner, which share a space
    // only when the label is a direct child.
    if (!rect || label->gameObject().parent() != &gameObject()) return;
    const float inset = label->transform().localPosition().x - rect->rectOrigin().x;
    // With the left edge at -100, the label at -90 and a width of 200, the inset is 10 and the
    // room 180.
    const float room = rect->width() - 2.0f * std::max(inset, 0.0f);
    std::size_t from = 0;
    // Drops one character from the front per pass and measures again; it ends with an empty label
    // at the latest.
    while (label->width() > room && from < text_.size()) {
        ++from;
        while (from < text_.size() && isContinuation(static_cast<unsigned char>(text_[from]))) {
            ++from;
        }
        label->setText(text_.substr(from));
    }
}

void UiInputField::awake() {
    hitArea_.attach(gameObject());
    // A label set beforehand is kept, and no child is made.
    if (display_) return;
    GameObject& child = World::current().createObject("Text", &gameObject());
    UiText& label = child.addComponent<UiText>();
    label.setAnchor(TextAnchor::MiddleLeft);
    label.setAlignment(TextAlignment::Left);
    if (const UiRect* rect = gameObject().getComponent<UiRect>()) {
        const Vec2 o = rect->rectOrigin();
        child.transform().setLocalPosition({o.x + kPadding, o.y + rect->height() * 0.5f, 0});
        label.setFontSize(rect->height() * 0.6f);
    }
    display_ = refTo(&label);
    show();
}

void UiInputField::update() {
    hitArea_.fit(gameObject());
    // A new press that did not land on this field takes the focus away.
    PointerInput& pointer = PointerInput::get();
    const bool down = pointer.isDown();
    // Only the change from up to down counts, so a press held over several frames is judged once.
    if (down && !wasDown_ && isFocused() && pointer.pressedObject() != &gameObject()) blur();
    wasDown_ = down;
}

void UiInputField::onDisable() {
    blur();
}

void UiInputField::onDestroy() {
    blur();
}

void UiInputField::onPointerDown() {
    // Marks this press as seen, so that the next update does not take it for a new one.
    wasDown_ = true;
    focus();
}

}  // namespace engine
