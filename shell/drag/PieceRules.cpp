/*
 * Sets the drawing order of movable pieces and decides whether a dropped one may stay. The drop
 * decision gathers the piece's live collider boxes, tests their position against the camera's
 * view, then compares them with the boxes of UI buttons and of the caller's buttons.
 */
#include "shell/drag/PieceRules.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/UiButton.h"
#include "platform/render/UiCanvas.h"
#include "shell/drag/FingerFollow.h"

namespace shell::drag {
namespace {

bool overlap(const engine::Bounds2D& a, const engine::Bounds2D& b) {
    // Strict comparisons: boxes that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Empty for an inactive or dying object, so a hidden button never sends a piece back.
std::vector<engine::Bounds2D> hitAreas(const engine::GameObject& object) {
    std::vector<engine::Bounds2D> out;
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return out;
    for (const engine::Collider2D* c : object.getComponents<engine::Collider2D>()) {
        if (c->enabled() && !c->isPendingDestroy()) out.push_back(c->worldBounds());
    }
    return out;
}

bool overlapsAny(const std::vector<engine::Bounds2D>& piece, const engine::GameObject& button) {
    for (const engine::Bounds2D& area : hitAreas(button)) {
        for (const engine::Bounds2D& p : piece) {
            if (overlap(p, area)) return true;
        }
    }
    return false;
}

}  // namespace

void drawAboveScenery(engine::GameObject& piece) {
    if (engine::UiCanvas::of(piece)) return;
    std::vector<engine::SpriteRenderer*> sprites =
        piece.getComponentsInChildren<engine::SpriteRenderer>();
    std::vector<engine::TextLabel*> labels = piece.getComponentsInChildren<engine::TextLabel>();
    std::optional<int> lowest;
    const auto see = [&lowest](int order) { lowest = lowest ? std::min(*lowest, order) : order; };
    for (const auto* s : sprites) see(s->sortingOrder());
    for (const auto* l : labels) see(l->sortingOrder());
    // Nothing to draw, or already high enough: calling this twice lifts only once.
    if (!lowest || *lowest >= kPieceOrder) return;
    // One lift for all keeps their order: sprites at 2 and a label at 4 get a lift of 8 and end at
    // 10 and 12.
    const int lift = kPieceOrder - *lowest;
    for (auto* s : sprites) s->setSortingOrder(s->sortingOrder() + lift);
    for (auto* l : labels) l->setSortingOrder(l->sortingOrder() + lift);
}

bool mustGoBack(const engine::GameObject& piece, std::span<engine::GameObject* const> buttons) {
    const std::vector<engine::Bounds2D> areas = hitAreas(piece);
    // Without a live collider the object's own position stands in; with several, the first one
    // decides.
    const engine::Vec2 middle =
        areas.empty() ? piece.transform().position().xy() : areas.front().center();
    if (!inView({middle.x, middle.y, 0})) return true;
    for (const engine::UiButton* button : engine::world().findObjectsOfType<engine::UiButton>()) {
        if (button->isActiveAndEnabled() && overlapsAny(areas, button->gameObject())) return true;
    }
    for (const engine::GameObject* button : buttons) {
        // The caller's list may hold nulls and the piece itself, which would otherwise overlap its
        // own collider.
        if (button && button != &piece && overlapsAny(areas, *button)) return true;
    }
    return false;
}

}  // namespace shell::drag
