/*
 * Splits a label's text into lines and measures them in ems, caching the result until the text or
 * the installed measurer changes. The getters that need the layout first call measureIfStale() and
 * then multiply by the current em. A new font size, anchor or alignment therefore takes effect
 * without measuring again.
 */
#include "platform/render/TextLabel.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/TextMeasurer.h"

namespace engine {

void TextLabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    stale_ = true;
}

void TextLabel::setFontSize(float size) {
    fontSize_ = std::max(0.0f, size);
}

// Relies on TextAnchor being declared row by row from the top, left to right: MiddleRight is 5, so
// column 2 and row 1 give the pivot (1, 0.5).
void TextLabel::setAnchor(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    const float xs[3] = {0.0f, 0.5f, 1.0f};
    const float ys[3] = {1.0f, 0.5f, 0.0f};
    pivot_ = {xs[i % 3], ys[i / 3]};
}

void TextLabel::measureIfStale() const {
    // The generation starts at 1 and measuredWith_ at 0, so a new label is out of date on both
    // counts.
    if (!stale_ && measuredWith_ == TextMeasurer::generation()) return;
    TextMeasurer& m = TextMeasurer::current();
    lines_.clear();
    lineEms_.clear();
    std::size_t start = 0;
    // Runs at least once, so empty text still gives one empty line and a trailing '\n' adds
    // another; height() counts both.
    while (true) {
        const std::size_t end = text_.find('\n', start);
        lines_.push_back(text_.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    widestEms_ = 0;
    for (const auto& line : lines_) {
        lineEms_.push_back(m.lineWidth(line));
        widestEms_ = std::max(widestEms_, lineEms_.back());
    }
    lineHeightEms_ = m.lineHeight();
    measuredWith_ = TextMeasurer::generation();
    stale_ = false;
    // Forces lineWidths() to scale again, since the em may be unchanged although the lines are
    // new.
    scaledFor_ = -1;
}

void TextLabel::refresh() {
    stale_ = true;
    measureIfStale();
}

float TextLabel::width() const {
    measureIfStale();
    return widestEms_ * em();
}

float TextLabel::height() const {
    measureIfStale();
    return static_cast<float>(lines_.size()) * lineHeightEms_ * em();
}

const std::vector<std::string>& TextLabel::lines() const {
    measureIfStale();
    return lines_;
}

const std::vector<float>& TextLabel::lineWidths() const {
    measureIfStale();
    // Scaled widths are kept apart from the ems, so a change of font size only repeats this
    // multiplication.
    if (scaledFor_ != em()) {
        lineWidths_.clear();
        for (float e : lineEms_) lineWidths_.push_back(e * em());
        scaledFor_ = em();
    }
    return lineWidths_;
}

float TextLabel::lineHeight() const {
    measureIfStale();
    return lineHeightEms_ * em();
}

float TextLabel::lineOffset(std::size_t i) const {
    measureIfStale();
    if (i >= lineEms_.size()) return 0;
    const float spare = (widestEms_ - lineEms_[i]) * em();
    switch (alignment_) {
        case TextAlignment::Left:
            return 0;
        case TextAlignment::Center:
            return spare * 0.5f;
        case TextAlignment::Right:
            return spare;
    }
    return 0;
}

Vec2 TextLabel::rectOrigin() const {
    return {-pivot_.x * width(), -pivot_.y * height()};
}

Bounds TextLabel::bounds() const {
    return Bounds::aroundRect(transform(), rectOrigin(), {width(), height()});
}

}  // namespace engine
