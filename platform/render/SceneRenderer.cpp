/*
 * Turns the world's object tree into a flat, ordered list of draw commands in screen pixels. After
 * the UI layout, the Collector walks the tree from each root, passing alpha, canvas, scenery and
 * held state down to the children, and makes commands for the components it knows. Its push step
 * applies the alpha, drops what cannot be seen and adds the sorting data. collect then sorts the
 * entries and strips that data, and render plays the list into a target between begin and end.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/PointerInput.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasGroup.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Scenery.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiCanvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiInputField.h"
#include "platform/render/UiText.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3.0f;  // in the label's own units (reference pixels in the UI)
constexpr float kCaretGap = 2.0f;

// What an object inherits from its ancestors. visit takes it by value, so a change reaches the
// object itself and its descendants but not its siblings.
struct Context {
    float alpha = 1;
    const UiCanvas* canvas = nullptr;
    bool scenery = false;
    bool held = false;  // under the object the pointer holds: a piece a finger drags
};

// A command with the sort keys that the backend does not get.
struct Entry {
    DrawCommand command;
    int canvasOrder = 0;
    float z = 0;
};

class Collector {
  public:
    explicit Collector(World& world)
        : view_(Camera::mainView()),
          width_(static_cast<float>(Screen::width())),
          height_(static_cast<float>(Screen::height())),
          time_(world.clock().time()) {
        if (const auto* pointer = world.findSystem<PointerInput>())
            held_ = pointer->pressedObject();
        // World heights become pixel rows once per collection, and the higher world height gives
        // the smaller pixel y. With a camera at y 3.84 and size 7.68 on a screen 1536 pixels high,
        // shown heights 0 to 7.68 become rows 384 to 1152.
        if (view_.shownRows) {
            rows_ = PixelRows{view_.worldToScreenPoint({0, view_.shownRows->top, 0}).y,
                              view_.worldToScreenPoint({0, view_.shownRows->bottom, 0}).y};
        }
    }

    void visit(GameObject& o, Context ctx) {
        // Returning here leaves out the whole subtree, so children need no check of their parents'
        // state.
        if (o.isPendingDestroy() || !o.activeSelf()) return;
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The context must be complete before
        // the components below are added, since it applies to this object's own pictures too.
        if (auto* g = o.getComponent<CanvasGroup>(); g && g->enabled()) ctx.alpha *= g->alpha();
        // A nested canvas replaces the outer one, so its own sorting order counts for what lies
        // below it.
        if (auto* c = o.getComponent<UiCanvas>(); c && c->enabled()) ctx.canvas = c;
        if (auto* s = o.getComponent<Scenery>(); s && s->enabled()) ctx.scenery = true;
        if (&o == held_) ctx.held = true;
        if (ctx.alpha > 0) {
            for (const auto& c : o.components()) {
                if (!c->enabled() || c->isPendingDestroy()) continue;
                addComponent(*c, ctx);
            }
        }
        const Transform& t = o.transform();
        // Parents are added before their children and siblings in child order; the stable sort in
        // collect relies on this to settle ties.
        for (std::size_t i = 0; i < t.childCount(); ++i) visit(t.child(i)->gameObject(), ctx);
    }

    std::vector<Entry>& entries() { return entries_; }

  private:
    Vec2 toScreen(Vec3 world) const { return view_.worldToScreenPoint(world).xy(); }

    // Corners given bottom left, bottom right, top right, top left in world space.
    ScreenQuad quadOf(const Vec3 (&world)[4]) const {
        // Reverses the world order into the top left, top right, bottom right, bottom left order
        // that ScreenQuad requires.
        return {{toScreen(world[3]), toScreen(world[2]), toScreen(world[1]), toScreen(world[0])}};
    }

    ScreenQuad localQuad(const Transform& t, Vec2 origin, Vec2 size) const {
        // Each corner goes through the transform separately, which keeps rotation and mirroring in
        // the quad.
        const Vec3 c[4] = {t.transformPoint({origin.x, origin.y, 0}),
                           t.transformPoint({origin.x + size.x, origin.y, 0}),
                           t.transformPoint({origin.x + size.x, origin.y + size.y, 0}),
                           t.transformPoint({origin.x, origin.y + size.y, 0})};
        return quadOf(c);
    }

    bool onScreen(const ScreenQuad& q) const {
        float minX = q.corner[0].x, maxX = minX, minY = q.corner[0].y, maxY = minY;
        for (const Vec2& p : q.corner) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // Tests the box around the quad, so a turned quad may pass although only its box reaches
        // the screen. Touching an edge counts as visible; a box without width or height is
        // dropped.
        return maxX >= 0 && minX <= width_ && maxY >= 0 && minY <= height_ && maxX > minX &&
               maxY > minY;
    }

    // False when the world object lies wholly beyond the rows the camera shows; clips it to
    // them when it lies partly beyond.
    bool withinRows(DrawCommand& cmd) const {
        if (!rows_) return true;
        float minY = cmd.quad.corner[0].y, maxY = minY;
        for (const Vec2& p : cmd.quad.corner) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // With rows 384 to 1152, a quad from 200 to 384 is dropped, while one from 300 to 500 is
        // kept and clipped. One wholly inside gets no clip.
        if (maxY <= rows_->top || minY >= rows_->bottom) return false;
        if (minY < rows_->top || maxY > rows_->bottom) cmd.clipRows = rows_;
        return true;
    }

    void push(DrawCommand cmd, const Component& source, int order, const Context& ctx) {
        // Group alpha is applied before the test, so a command that ends up fully transparent is
        // never stored.
        cmd.color.a *= ctx.alpha;
        if (cmd.color.a <= 0 || !onScreen(cmd.quad)) return;
        // UI, scenery and the held object skip the row limit, and so also stay unclipped.
        // withinRows comes last because it may write clipRows into the command.
        if (!ctx.canvas && !ctx.scenery && !ctx.held && !withinRows(cmd)) return;
        cmd.source = &source;
        cmd.ui = ctx.canvas != nullptr;
        cmd.sortingOrder = order;
        // The depth is that of the source object, not of the single picture, so all particles of
        // one system share it.
        entries_.push_back(Entry{std::move(cmd), ctx.canvas ? ctx.canvas->sortingOrder() : 0,
                                 source.gameObject().transform().position().z});
    }

    void addComponent(const Component& c, const Context& ctx) {
        // The first matching type wins, and a component of none of these types draws nothing.
        if (auto* s = dynamic_cast<const SpriteRenderer*>(&c)) {
            addSprite(*s, ctx);
        } else if (auto* l = dynamic_cast<const TextLabel*>(&c)) {
            addText(*l, ctx);
        } else if (auto* i = dynamic_cast<const UiImage*>(&c)) {
            addImage(*i, ctx);
        } else if (auto* p = dynamic_cast<const ParticleSystem*>(&c)) {
            addParticles(*p, ctx);
        } else if (auto* f = dynamic_cast<const UiInputField*>(&c)) {
            addCaret(*f, ctx);
        }
    }

    void addSprite(const SpriteRenderer& s, const Context& ctx) {
        if (!s.sprite()) return;
        Vec3 corners[4];
        s.worldCorners(corners);
        DrawCommand cmd;
        cmd.kind = DrawKind::Sprite;
        cmd.quad = quadOf(corners);
        cmd.color = s.color();
        cmd.sprite = s.sprite();
        push(std::move(cmd), s, s.sortingOrder(), ctx);
    }

    void addImage(const UiImage& image, const Context& ctx) {
        if (!image.sprite()) return;
        Vec2 origin;
        Vec2 size;
        image.localRect(origin, size);
        DrawCommand cmd;
        cmd.kind = DrawKind::Sprite;
        cmd.quad = localQuad(image.transform(), origin, size);
        cmd.color = image.color();
        cmd.sprite = image.sprite();
        push(std::move(cmd), image, image.sortingOrder(), ctx);
    }

    void addText(const TextLabel& label, const Context& ctx) {
        const auto& lines = label.lines();
        const auto& widths = label.lineWidths();
        const float lineHeight = label.lineHeight();
        if (lineHeight <= 0) return;
        const Vec2 origin = label.rectOrigin();
        const float top = origin.y + label.height();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A blank line makes no command but still takes up its height, because the position
            // below depends on the index i.
            if (lines[i].empty() || widths[i] <= 0) continue;
            const Vec2 lineOrigin{origin.x + label.lineOffset(i),
                                  top - static_cast<float>(i + 1) * lineHeight};
            DrawCommand cmd;
            cmd.kind = DrawKind::Text;
            cmd.quad = localQuad(label.transform(), lineOrigin, {widths[i], lineHeight});
            const Vec2 d = cmd.quad.corner[3] - cmd.quad.corner[0];
            // The quad's left edge is the line height in screen pixels, whatever the rotation. If
            // it measures 50 pixels for a line height of 0.5 and an em of 0.4, the em is 40
            // pixels.
            cmd.emPixels = d.length() * label.em() / lineHeight;
            cmd.color = label.color();
            cmd.text = lines[i];
            push(std::move(cmd), label, label.sortingOrder(), ctx);
        }
    }

    void addParticles(const ParticleSystem& system, const Context& ctx) {
        for (const Particle& p : system.particles()) {
            const float h = p.size * 0.5f;
            const float a = p.rotation * kDegToRad;
            // The particle's own right and up directions, each half its size long and at right
            // angles. Positions are already in world space, so the system's transform is not
            // applied to the corners.
            const Vec3 ax{std::cos(a) * h, std::sin(a) * h, 0};
            const Vec3 ay{-std::sin(a) * h, std::cos(a) * h, 0};
            const Vec3 corners[4] = {p.position - ax - ay, p.position + ax - ay,
                                     p.position + ax + ay, p.position - ax + ay};
            DrawCommand cmd;
            // Without a sprite the particle becomes a filled rectangle in its own colour.
            cmd.kind = system.sprite() ? DrawKind::Sprite : DrawKind::Rect;
            cmd.quad = quadOf(corners);
            cmd.color = p.color;
            cmd.color.a *= ParticleSystem::fadeAt(p);
            cmd.sprite = system.sprite();
            push(std::move(cmd), system, system.sortingOrder(), ctx);
        }
    }

    void addCaret(const UiInputField& field, const Context& ctx) {
        const UiText* label = field.textComponent();
        if (!field.isFocused() || !label || !label->isActiveAndEnabled()) return;
        // Shown in the first half of each second: at time 2.3 it is drawn, at 2.7 it is not.
        if (std::fmod(time_, 1.0) >= 0.5) return;  // blinks on the game clock
        const Vec2 origin = label->rectOrigin();
        const auto& widths = label->lineWidths();
        // The caret follows the end of the first line; with no lines it stands where that line
        // would start.
        const float end = origin.x + label->lineOffset(0) + (widths.empty() ? 0 : widths[0]);
        DrawCommand cmd;
        cmd.kind = DrawKind::Rect;
        cmd.quad = localQuad(label->transform(), {end + kCaretGap, origin.y},
                             {kCaretWidth, label->lineHeight()});
        cmd.color = label->color();
        // The field is the source, but the label's sorting order is used, so the caret sorts with
        // the text it belongs to.
        push(std::move(cmd), field, label->sortingOrder(), ctx);
    }

    CameraView view_;
    std::optional<PixelRows> rows_;  // the shown rows on screen
    float width_;
    float height_;
    double time_;
    const GameObject* held_ = nullptr;  // what the pointer holds, drawn beyond the rows too
    std::vector<Entry> entries_;
};

}  // namespace

std::vector<DrawCommand> SceneRenderer::collect(World& world) {
    // Must run before the walk, which reads the rectangles of images and labels.
    UiCanvas::layoutAll(world);
    Collector collector(world);
    for (GameObject* root : world.roots()) collector.visit(*root, Context{});
    auto& entries = collector.entries();
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // World objects come before the UI. Their canvas order is 0, so the next test only
        // separates UI entries.
        if (a.command.ui != b.command.ui) return !a.command.ui;
        if (a.canvasOrder != b.canvasOrder) return a.canvasOrder < b.canvasOrder;
        if (a.command.sortingOrder != b.command.sortingOrder) {
            return a.command.sortingOrder < b.command.sortingOrder;
        }
        // The camera looks along +z, so a larger z is farther away and is drawn first: an object
        // at z -2 covers one at z 5.
        return a.z > b.z;
    });
    std::vector<DrawCommand> out;
    out.reserve(entries.size());
    for (auto& e : entries) out.push_back(std::move(e.command));
    return out;
}

void SceneRenderer::render(World& world, DrawTarget& target, Color background) {
    // The list is complete before begin, so the target sees no command until the whole world has
    // been walked.
    const auto commands = collect(world);
    target.begin(Screen::width(), Screen::height(), background);
    for (const auto& c : commands) target.draw(c);
    target.end();
}

}  // namespace engine
