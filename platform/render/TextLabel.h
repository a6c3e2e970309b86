#pragma once
// A label of text in the world: text, colour (white unless set), font size, anchor, alignment
// and sorting order.
//
// Font size: the em (the font's nominal size) of a label is fontSize() * unitsPerFontSize()
// units of the label's own space. A world label has 0.1 units per font size, so font size 10 is
// an em of one world unit (100 reference pixels) and font size 5 half a unit. A UiText (the UI
// overlay) has 1 unit per font size: its font size is its em in reference pixels.
//
// Layout: lines break at '\n' only. The label's rectangle is exactly its text: width() is the
// widest line, height() the number of lines times the line height, both in the label's own
// units (before its object's scale). They follow every change at once; refresh() measures again
// now (after a change of measurer, say). The pivot is the point of that rectangle that sits on
// the object's position, (0, 0) its bottom left and (1, 1) its top right; setAnchor() sets it
// from a named corner or edge. Lines shorter than the widest are placed by the alignment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextLabel : public Component {
  public:
    static constexpr float kWorldUnitsPerFontSize = 0.1f;

    TextLabel() = default;
    explicit TextLabel(std::string text, float fontSize = 5.0f)
        : text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    float fontSize() const { return fontSize_; }
    void setFontSize(float size);

    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }

    // Sets the pivot to the named point of the rectangle.
    void setAnchor(TextAnchor anchor);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    std::optional<int> drawOrder() const override { return sortingOrder_; }

    // The laid-out rectangle, in the label's own units.
    float width() const;
    float height() const;
    // Measures the text again now.
    void refresh();

    // The em in the label's own units.
    float em() const { return fontSize_ * unitsPerFontSize(); }
    virtual float unitsPerFontSize() const { return kWorldUnitsPerFontSize; }

    // The lines and their widths, in the label's own units.
    const std::vector<std::string>& lines() const;
    const std::vector<float>& lineWidths() const;
    float lineHeight() const;
    // The left edge of line i relative to the rectangle's left edge, by the alignment.
    float lineOffset(std::size_t i) const;
    // The rectangle's bottom-left corner in the label's own space (relative to the pivot).
    Vec2 rectOrigin() const;
    // The world box around the rectangle.
    Bounds bounds() const;

  private:
    void measureIfStale() const;

    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 5.0f;
    TextAlignment alignment_ = TextAlignment::Center;
    Vec2 pivot_{0.5f, 0.5f};
    int sortingOrder_ = 0;

    // Layout in ems, redone when the text or the measurer changed.
    mutable bool stale_ = true;
    mutable std::uint64_t measuredWith_ = 0;
    mutable std::vector<std::string> lines_;
    mutable std::vector<float> lineEms_;
    mutable float lineHeightEms_ = 0;
    mutable float widestEms_ = 0;
    mutable std::vector<float> lineWidths_;  // scaled, for lineWidths()
    mutable float scaledFor_ = -1;           // the em lineWidths_ were scaled with
};

}  // namespace engine
